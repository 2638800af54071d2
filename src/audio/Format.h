#pragma once

namespace audio {

// Every speaker mixes and outputs at this rate; sounds of other rates are
// resampled to it when they are created.
constexpr int kSampleRate = 22050;
// Output frames are interleaved stereo: left, right.
constexpr int kOutputChannels = 2;
// Most playbacks a speaker mixes at once; beyond it play() gives no channel.
constexpr int kMaxVoices = 64;
// Longest sound a speaker accepts, and the range of source rates, so that a
// small damaged or hostile file cannot make the decoder fill the memory.
constexpr int kMaxSoundSeconds = 300;
constexpr int kMinSourceRate = 1000;
constexpr int kMaxSourceRate = 96000;

}  // namespace audio
