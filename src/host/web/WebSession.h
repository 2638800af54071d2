#pragma once

#include <memory>
#include <string>

#include "host/runner/FrameLoop.h"
#include "host/runner/Options.h"
#include "host/web/FrameTimes.h"
#include "host/web/PointerTouches.h"

struct SDL_Window;

namespace engine {
class Renderer;
}  // namespace engine

namespace host {

class BrowserShell;
class CanvasWindowBackend;

// The game in the page's canvas: an SDL window on the canvas, the engine's
// renderer drawing the game's screen (the options' size in device pixels) and
// letterboxing it into the canvas's backing store, whatever size the page gives
// that, the shared frame loop, the page's pointers as touches, and what a
// browser can do in the place of the phone's Java shell. With
// manual frames there is no audio device, and frames run only when asked, at
// the fixed frame time.
class WebSession {
public:
    WebSession(const Options& options, bool manualFrames);
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Opens the window and starts the game; false with the reason when it cannot.
    bool start(std::string& reason);

    // One frame of `dt` seconds (the browser's animation frames; the first one and
    // any after a long gap, such as the page coming back, run one frame interval at most
    // a quarter second).
    void animationFrame(double dt);
    // Runs frames at the fixed frame time (manual frames).
    void runFrames(int count);

    // A pointer event of the page in backing-store pixels.
    void pointer(PointerTouches::Phase phase, long pointerId, float x, float y);
    // The page gave the canvas a backing store of width x height device pixels:
    // the last frame is shown again in it at once, letterboxed.
    void resize(int width, int height);
    // The page was hidden (the phone went to another application) or shown again.
    void visibilityChanged(bool visible);

    unsigned long frameCount() const { return _loop.getFrame(); }
    // How long each frame took to run and draw.
    const FrameTimes& frameTimes() const { return _times; }
    // The time between the browser's animation frames, as measured.
    const FrameTimes& frameIntervals() const { return _intervals; }
    bool manualFrames() const { return _manualFrames; }

private:
    void runFrame(float dt);
    void showGame();

    Options _options;
    bool _manualFrames;
    bool _visible = true;
    SDL_Window* _window = nullptr;
    std::unique_ptr<CanvasWindowBackend> _backend;
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<BrowserShell> _shell;
    bool _shown = false;
    bool _allFiles = false;
    bool _left = false;
    FrameLoop _loop;
    PointerTouches _touches;
    FrameTimes _times;
    FrameTimes _intervals;
};

}  // namespace host
