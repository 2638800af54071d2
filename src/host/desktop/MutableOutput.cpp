/*
 * Places a silencing source between the real source and the wrapped output, sharing one atomic
 * flag with the thread that sets it.
 */
#include "host/desktop/MutableOutput.h"

#include <cstring>

namespace host {

MutableOutput::MutableOutput(std::unique_ptr<audio::Output> inner, bool muted)
    : _muted(muted), _silencer(_muted), _inner(std::move(inner)) {}

bool MutableOutput::start(audio::Source& source) {
    _silencer.source = &source;
    return _inner && _inner->start(_silencer);
}

void MutableOutput::setPaused(bool paused) {
    if (_inner) _inner->setPaused(paused);
}

// Renders before zeroing so sounds still advance; two 16-bit channels make 512 frames 2048 bytes.
void MutableOutput::Silencer::render(int16_t* out, int frames) {
    if (source) source->render(out, frames);
    if (_muted) std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
}

void MutableOutput::Silencer::skip(int frames) {
    if (source) source->skip(frames);
}

}  // namespace host
