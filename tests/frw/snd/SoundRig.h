#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/Format.h"
#include "audio/OggFixture.h"
#include "audio/Sound.h"
#include "audio/headless/NullOutput.h"
#include "frw/callback/manager.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "support/FileSandbox.h"

namespace sndtest {

// Ogg Vorbis bytes of a mono 440 Hz tone at amplitude 0.5, `seconds` long.
inline std::string toneOgg(double seconds) {
    const auto frames = static_cast<size_t>(seconds * audio::kSampleRate);
    const std::vector<unsigned char> bytes =
        audiotest::encodeOgg(audiotest::tone(frames, audio::kSampleRate, {440.0}), 1, audio::kSampleRate);
    return std::string(bytes.begin(), bytes.end());
}

// The loudest sample a tone of amplitude 0.5 reaches through the master
// group's default volume.
constexpr double kTonePeak = 0.5 * 32767 * 0.5;

// A package folder under the file manager and a sound manager on the null
// output; the manager goes before the folder. Registered tables must be
// declared before the rig so that they outlive the manager.
class SoundRig {
public:
    ~SoundRig() { frw::snd::manager::destroy(); }

    frw::snd::manager* snd() { return frw::snd::manager::getInstance(); }

    // Writes a package file; `file` is package-relative like the table's paths.
    void put(const std::string& file, const std::string& bytes) {
        testsupport::writeFile(_files.package() + file.substr(file.find_first_not_of('/')), bytes);
    }
    // Registers the game's table over the files put so far.
    void registerGameTable() { snd()->loadSoundSets(gameSoundTable(), kSoundTableSize); }

    // One frame as a host runs it: the manager's update, then a sixtieth of a
    // second of audio. Returns the loudest sample of that audio.
    int frame() {
        snd()->update();
        frw::snd::manager::advanceNullOutput(1.0 / 60.0);
        int peak = 0;
        for (int16_t s : snd()->nullOutput()->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }

    static void pauseOn() { frw::callback::manager::PauseOn()->dispatch(0.0f); }
    static void pauseOff() { frw::callback::manager::PauseOff()->dispatch(0.0f); }

private:
    testsupport::FileSandbox _files;
};

}  // namespace sndtest
