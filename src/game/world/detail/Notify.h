#pragma once

namespace frw {
namespace message {
class parameters;
}  // namespace message
}  // namespace frw

// What the play field tells the rest of the game: messages on the bus and
// sounds by id. Both are dropped quietly when the service is not running.
namespace worldnotify {

// Queues a message on a channel, with parameters or without (null).
void send(const char* channel, unsigned id, frw::message::parameters* params = nullptr);
// Plays a sound of the game's table.
void playSound(unsigned id);

}  // namespace worldnotify
