/*
 * Connects a Source to an SDL audio device: once started, SDL calls fill on its own thread, and
 * fill has the source render straight into the device buffer. The source must therefore outlive
 * the open device.
 */
#include "audio/sdl/SdlOutput.h"

#include <SDL.h>

#include "audio/Format.h"

namespace audio {

namespace {

// Frames per device callback: about 23 ms, short enough for effects to start
// on the frame they are played.
constexpr Uint16 kDeviceFrames = 512;

void SDLCALL fill(void* userData, Uint8* stream, int bytes) {
    // SDL counts in bytes; 2048 bytes of 16-bit stereo are 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(int16_t) * kOutputChannels);
    static_cast<Source*>(userData)->render(reinterpret_cast<int16_t*>(stream), frames);
}

}  // namespace

SdlOutput::~SdlOutput() {
    // The device closes first, which ends the callbacks before the subsystem goes.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlOutput::start(Source& source) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Set before the device is opened, so the destructor balances the init even when opening
    // fails.
    _subsystem = true;
    _source = &source;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kDeviceFrames;
    wanted.callback = fill;
    wanted.userdata = _source;
    SDL_AudioSpec obtained{};
    // The final 0 permits no format changes, so fill can rely on the wanted format.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) return false;
    // SDL opens devices paused; without this the callback would not run.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlOutput::setPaused(bool paused) {
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

std::unique_ptr<Speaker> openSdlSpeaker() { return Speaker::create(std::make_unique<SdlOutput>()); }

}  // namespace audio
