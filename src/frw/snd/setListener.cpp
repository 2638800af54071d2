/*
 * Queues the set once per stop notice, so duplicates can occur.
 */
#include "frw/snd/setListener.h"

#include "frw/snd/manager.h"

namespace frw {
namespace snd {

void setListener::onChannelStopPlaying(audio::Channel, void*) { manager::_toUnload.push_back(_set); }

}  // namespace snd
}  // namespace frw
