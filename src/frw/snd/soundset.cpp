/*
 * Builds a sound set in its unloaded state, without instance or stream.
 */
#include "frw/snd/soundset.h"

namespace frw {
namespace snd {

// Flags of 3 set both _onDemand and _preload.
soundset::soundset(unsigned int id, const char* file, type kind, bool loop, flag flags)
    : _id(id),
      _file(file),
      _type(kind),
      _loop(loop),
      _onDemand((flags & kFlagOnDemand) != 0),
      _preload((flags & kFlagPreload) != 0),
      _fromMemory(true),
      _flags(flags),
      _stopListener(this),
      _stream(nullptr) {}

}  // namespace snd
}  // namespace frw
