/*
 * Puts the mixer and its output together and turns callers' audio into sounds the mixer owns. Ogg
 * data is decoded whole and passed through the PCM checks and the resampler, or kept encoded when
 * a stream decoder accepts it. Playing, stopping and pumping go straight to the mixer, while
 * suspending acts on the output alone.
 */
#include "audio/Speaker.h"

#include "audio/Format.h"
#include "audio/detail/Mixer.h"
#include "audio/detail/OggDecoder.h"
#include "audio/detail/Resample.h"

namespace audio {

std::unique_ptr<Speaker> Speaker::create(std::unique_ptr<Output> output) {
    if (!output) return nullptr;
    auto mixer = std::make_unique<detail::Mixer>();
    // The volume is set before the output starts, since frames may be pulled as soon as it does.
    mixer->master()->setVolume(kDefaultMasterVolume);
    if (!output->start(*mixer)) return nullptr;
    return std::unique_ptr<Speaker>(new Speaker(std::move(mixer), std::move(output)));
}

Speaker::Speaker(std::unique_ptr<detail::Mixer> mixer, std::unique_ptr<Output> output)
    : _mixer(std::move(mixer)), _output(std::move(output)) {}

Speaker::~Speaker() {
    // The output may be pulling from the mixer on its own thread.
    _output.reset();
}

ChannelGroup* Speaker::masterGroup() { return _mixer->master(); }

ChannelGroup* Speaker::createGroup() { return _mixer->createGroup(); }

Sound* Speaker::createSound(const void* data, size_t size) {
    detail::DecodedAudio decoded;
    if (!detail::decodeOggVorbis(data, size, decoded)) return nullptr;
    // The decoder's samples are counted per channel, so 88200 stereo samples are passed on as
    // 44100 frames; length and rate limits are then checked there.
    return createSoundFromPcm(decoded.samples.data(), decoded.samples.size() / decoded.channels, decoded.channels,
                              decoded.rate);
}

Sound* Speaker::createStreamedSound(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    // This decoder serves just to test the data and read its channels and length; the mixer opens
    // another for each playback.
    const std::unique_ptr<detail::OggStreamDecoder> probe = detail::OggStreamDecoder::open(bytes, size);
    if (!probe) return createSound(data, size);
    return _mixer->addStreamedSound(std::vector<uint8_t>(bytes, bytes + size), probe->channels(), probe->frames());
}

Sound* Speaker::createSoundFromPcm(const int16_t* samples, size_t frames, int channels, int rate) {
    if (!samples || frames == 0 || (channels != 1 && channels != 2)) return nullptr;
    if (rate < kMinSourceRate || rate > kMaxSourceRate) return nullptr;
    // Length is measured at the source rate, before resampling allocates anything: at 44100 Hz the
    // limit is 13230000 frames.
    if (frames > static_cast<size_t>(kMaxSoundSeconds) * rate) return nullptr;
    return _mixer->addSound(detail::resample(samples, frames, channels, rate, kSampleRate), channels);
}

Channel Speaker::play(Sound* sound) { return sound ? _mixer->play(*sound) : Channel(); }

void Speaker::stopSound(Sound* sound) {
    if (sound) _mixer->stopSound(*sound);
}

void Speaker::stopAll() { _mixer->stopAll(); }

void Speaker::suspend() {
    _suspended = true;
    _output->setPaused(true);
}

void Speaker::resume() {
    _suspended = false;
    _output->setPaused(false);
}

void Speaker::pump() { _mixer->pump(); }

}  // namespace audio
