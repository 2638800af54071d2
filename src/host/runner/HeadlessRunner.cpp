/*
 * Runs the director's frames against an off-screen renderer, and can leave frames undrawn until
 * their pixels are asked for. Skipping works by taking the renderer away from the director;
 * drawSkippedFrame() lends it back for a single drawScene(). The director's frame count tells
 * whether the frame on show still needs that drawing.
 */
#include "host/runner/HeadlessRunner.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/headless/HeadlessRenderBackend.h"

namespace host {

HeadlessRunner::HeadlessRunner(int width, int height, float frameTime) : _loop(width, height, frameTime) {
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(width, height);
    _backend = engine::HeadlessRenderBackend::create(width, height);
    if (_backend) _renderer = std::make_unique<engine::Renderer>(_backend.get());
    director->setRenderer(_renderer.get());
}

HeadlessRunner::~HeadlessRunner() {
    engine::Director* director = engine::Director::getInstance();
    // A renderer that someone else has set since then stays in place.
    if (director->getRenderer() == _renderer.get()) director->setRenderer(nullptr);
}

unsigned long HeadlessRunner::run(unsigned long frames, const std::function<void(unsigned long)>& afterFrame) {
    engine::Director* director = engine::Director::getInstance();
    unsigned long done = 0;
    while (done < frames && !director->isEnded()) {
        _loop.runFrame();
        ++done;
        if (afterFrame) afterFrame(done);
    }
    return done;
}

void HeadlessRunner::setDrawsEveryFrame(bool every) {
    const unsigned long frame = engine::Director::getInstance()->getFrameCount();
    // If skipping starts at count 10 and ends at 15, frame 15 is owed a drawing; if it ends at 10,
    // no frame ran and nothing is owed.
    if (!every && _drawsEveryFrame) _skippingSince = frame;
    // Frames ran undrawn: the one on show is still owed its drawing until the next frame runs.
    if (every && !_drawsEveryFrame && frame != _skippingSince) _undrawnFrame = frame;
    _drawsEveryFrame = every;
    _lateDrawnFrame = ~0ul;
    // Nobody hears a run that nobody watches: its sounds keep their time unmixed.
    _loop.setMixesAudio(every);
    // Without a renderer the director's frames skip drawing.
    engine::Director::getInstance()->setRenderer(every ? _renderer.get() : nullptr);
}

void HeadlessRunner::drawSkippedFrame() {
    engine::Director* director = engine::Director::getInstance();
    const unsigned long frame = director->getFrameCount();
    const bool undrawn = !_drawsEveryFrame || frame == _undrawnFrame;
    // Reading the same frame twice, say pixels and then a screenshot, draws it once.
    if (!undrawn || !_renderer || _lateDrawnFrame == frame) return;
    director->setRenderer(_renderer.get());
    director->drawScene();
    // Back to the current mode, or the following frames would be drawn despite skipping.
    director->setRenderer(_drawsEveryFrame ? _renderer.get() : nullptr);
    _lateDrawnFrame = frame;
}

std::vector<uint8_t> HeadlessRunner::readPixels() {
    if (!_renderer) return {};
    drawSkippedFrame();
    return _renderer->readPixels();
}

bool HeadlessRunner::screenshot(const std::string& path) {
    if (!_renderer) return false;
    drawSkippedFrame();
    return _renderer->screenshot(path);
}

}  // namespace host
