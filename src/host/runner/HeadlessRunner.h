#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/runner/FrameLoop.h"

namespace engine {
class HeadlessRenderBackend;
class Renderer;
}  // namespace engine

namespace host {

// Runs the engine without a window: frames are drawn into a software surface
// with a fixed frame time, touches come from a script, and the last frame can
// be saved as PNG. While it exists, it is the director's renderer and sets the
// director's window size. The desktop player, the tests and the benchmarks use
// it. Drawing can be left to the frames somebody looks at (setDrawsEveryFrame).
class HeadlessRunner {
public:
    // A runner for a width x height window; check isReady().
    HeadlessRunner(int width, int height, float frameTime = 1.0f / 60.0f);
    ~HeadlessRunner();

    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // False when the drawing surface could not be made (nothing is drawn then).
    bool isReady() const { return _renderer != nullptr; }
    engine::Renderer* getRenderer() const { return _renderer.get(); }
    // The frame loop, for scripts, recording and direct touches.
    FrameLoop& getLoop() { return _loop; }

    // Runs up to `frames` frames (fewer when the director is ended), calling
    // afterFrame with the number of frames done after each. Returns the frames run.
    unsigned long run(unsigned long frames, const std::function<void(unsigned long framesDone)>& afterFrame = {});
    // With false, frames run their logic, actions and audio clock but are not
    // rasterised (and sounds are not mixed); the current frame is drawn only
    // when it is read (readPixels, screenshot), which gives the same pixels as
    // drawing every frame. On at creation.
    void setDrawsEveryFrame(bool every);
    bool drawsEveryFrame() const { return _drawsEveryFrame; }
    // The current frame as RGBA bytes, top row first; empty when nothing can be drawn.
    std::vector<uint8_t> readPixels();
    // Writes the current frame as PNG; false on failure.
    bool screenshot(const std::string& path);

private:
    // Draws the current frame when it was skipped.
    void drawSkippedFrame();

    std::unique_ptr<engine::HeadlessRenderBackend> _backend;
    std::unique_ptr<engine::Renderer> _renderer;
    FrameLoop _loop;
    bool _drawsEveryFrame = true;
    // The director's frame count when a skipped frame was last drawn by drawSkippedFrame.
    unsigned long _lateDrawnFrame = ~0ul;
    // The frame count when skipping began, and the undrawn frame left on show when it ended.
    unsigned long _skippingSince = ~0ul;
    unsigned long _undrawnFrame = ~0ul;
};

}  // namespace host
