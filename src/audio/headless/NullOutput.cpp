#include "audio/headless/NullOutput.h"

#include <algorithm>
#include <cmath>

#include "audio/Format.h"

namespace audio {

bool NullOutput::start(Source& source) {
    _source = &source;
    return true;
}

void NullOutput::setPaused(bool paused) { _paused = paused; }

void NullOutput::advance(int frames) {
    // Zeroed before the early return, so a paused or skipped advance leaves silence of the
    // requested length.
    _samples.assign(static_cast<size_t>(std::max(frames, 0)) * kOutputChannels, 0);
    if (frames <= 0 || !_source || _paused) return;
    if (_mixes) {
        _source->render(_samples.data(), frames);
    } else {
        _source->skip(frames);
    }
}

void NullOutput::advanceTime(double seconds) {
    // NaN and negative steps move nothing; a step over kMaxStepSeconds (a
    // frame time of days, a script's typo) moves that much, which every
    // playback but a loop outlasts, instead of overflowing the frame count.
    const double step = seconds > 0.0 ? std::min(seconds, kMaxStepSeconds) : 0.0;
    const double exact = step * kSampleRate + _carry;
    const double whole = std::floor(exact);
    _carry = exact - whole;
    advance(static_cast<int>(whole));
}

}  // namespace audio
