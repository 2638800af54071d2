#pragma once

#include "frw/res/gui/button.h"

// A button of the game's screens: a tap plays its click sound and posts one
// message without parameters on a channel, which the screen's scene handles.
// Each on-screen button is a small class deriving from this one that names
// its picture, channel, message and sound. Created with one reference for the creator.
class MessageButton : public frw::res::gui::button {
public:
    // `picture` is the button's only image (no pressed picture); `sound` a sound-table id.
    MessageButton(const char* name, const char* picture, const char* channel, unsigned message, unsigned sound);

    // Plays the click sound.
    void sound() override;
    // Posts the message on the channel.
    void onPress() override;

    const char* const _channel;
    const unsigned _message;
    const unsigned _sound;
};
