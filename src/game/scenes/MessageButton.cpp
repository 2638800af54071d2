/*
 * Turns a tap into one sound and one message, both fixed at construction.
 */
#include "game/scenes/MessageButton.h"

#include "frw/message/manager.h"
#include "frw/snd/manager.h"

// Only the channel pointer is kept, so the text must outlive the button, as a string constant
// does.
MessageButton::MessageButton(const char* name, const char* picture, const char* channel, unsigned message,
                             unsigned sound)
    : frw::res::gui::button(name, picture, nullptr), _channel(channel), _message(message), _sound(sound) {}

void MessageButton::sound() { frw::snd::manager::getInstance()->play(_sound); }

void MessageButton::onPress() {
    // Without a message manager the press posts nothing.
    if (frw::message::manager* bus = frw::message::manager::getInstance())
        bus->sendMessage(_channel, _message, nullptr);
}
