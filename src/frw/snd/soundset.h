#pragma once

#include <cstdint>
#include <memory>

#include "audio/Channel.h"
#include "frw/snd/setListener.h"

namespace audio {
class Sound;
}

namespace frw {
namespace file {
class StreamFile;
}

namespace snd {

// What a sound set holds: music goes to the music group (one playback at a
// time), effects to the effects group.
enum type : uint32_t {
    kTypeMusic = 1,
    kTypeSfx = 2,
};

// How a sound set is loaded; the values may be combined.
enum flag : uint32_t {
    kFlagNone = 0,
    // Loaded when registered.
    kFlagPreload = 1,
    // Loaded when first played, unloaded once its playback stops.
    kFlagOnDemand = 2,
};

// A loaded sound set: its kit sound and the last playback started from it.
struct soundinstance {
    // Owned by the speaker; released when the set is unloaded.
    audio::Sound* _sound;
    // Null until the first playback; stale once that playback has ended.
    audio::Channel _channel;
};

// One registered sound: an id, the package file it is read from and how it
// plays. Tables hold sets by value; the manager keeps pointers to them, so a
// registered set must outlive the manager. Only the manager loads and unloads
// it.
class soundset {
public:
    // `file` is package-relative and must stay valid as long as the set.
    soundset(unsigned int id, const char* file, type kind, bool loop, flag flags);

    soundset(const soundset&) = delete;
    soundset& operator=(const soundset&) = delete;

    // Whether the set's kit sound exists now.
    bool loaded() const { return _instance != nullptr; }

    // The id every caller plays the sound by.
    unsigned int _id;
    // Package-relative path of the Ogg Vorbis file.
    const char* _file;
    type _type;
    // The sound starts again at its end until stopped.
    bool _loop;
    // From kFlagOnDemand: loaded by play(), unloaded once its playback stops.
    bool _onDemand;
    // From kFlagPreload: loaded when registered.
    bool _preload;
    // The data always comes through the file manager and reaches the kit from memory.
    bool _fromMemory;
    // Null while not loaded.
    std::unique_ptr<soundinstance> _instance;
    // The flags given to the constructor.
    flag _flags;
    // Registered with the kit sound of an on-demand set while it is loaded.
    setListener _stopListener;
    // The file the kit sound was made from; open exactly while the set is loaded.
    file::StreamFile* _stream;
};

}  // namespace snd
}  // namespace frw
