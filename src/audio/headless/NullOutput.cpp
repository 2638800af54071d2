/*
 * Drives a Source from explicit calls instead of a device thread: time becomes whole frames, which
 * are then rendered or skipped.
 */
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
    const double exact = (seconds > 0.0 ? seconds : 0.0) * kSampleRate + _carry;
    const double whole = std::floor(exact);
    // An exact count of 10.75 advances 10 frames and keeps 0.75 for the next call.
    _carry = exact - whole;
    advance(static_cast<int>(whole));
}

}  // namespace audio
