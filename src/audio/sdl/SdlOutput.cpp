#include "audio/sdl/SdlOutput.h"

#include <SDL.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "audio/Format.h"

namespace audio {

namespace {

// Frames per device callback: about 23 ms, short enough for effects to start
// on the frame they are played.
constexpr Uint16 kDeviceFrames = 512;

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void quietAlsaHandler(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints each probe of a missing sound card on stderr (eight
// lines on a machine without one), though SDL then goes on without it. SDL
// loads the library itself; the handler is the library's, shared with SDL.
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
        if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(quietAlsaHandler);
        }
    }
}
#else
void quietAlsa() {}
#endif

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
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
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
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) return false;
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlOutput::setPaused(bool paused) {
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

std::unique_ptr<Speaker> openSdlSpeaker() { return Speaker::create(std::make_unique<SdlOutput>()); }

}  // namespace audio
