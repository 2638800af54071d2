/*
 * Forwards messages and sounds to the process-wide managers; a message sent while there is no bus
 * is dropped.
 */
#include "game/world/detail/Notify.h"

#include "frw/message/manager.h"
#include "frw/snd/manager.h"

namespace worldnotify {

void send(const char* channel, unsigned id, frw::message::parameters* params) {
    if (frw::message::manager* bus = frw::message::manager::getInstance()) bus->sendMessage(channel, id, params);
}

void playSound(unsigned id) { frw::snd::manager::getInstance()->play(id); }

}  // namespace worldnotify
