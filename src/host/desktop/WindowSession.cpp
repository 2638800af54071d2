#include "host/desktop/WindowSession.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "audio/sdl/SdlOutput.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/texture/TextureCache.h"
#include "frw/snd/manager.h"
#include "host/desktop/Startup.h"
#include "host/runner/FrameLoop.h"
#include "host/runner/FramePacing.h"

namespace host {

namespace {

constexpr int kMouseTouchId = 0;

// SDL's video subsystem and window, closed in reverse order on every way out.
struct WindowHandle {
    SDL_Window* window = nullptr;
    bool videoStarted = false;
    ~WindowHandle() {
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

engine::Point mousePoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The frame loop's view of the mouse: touch 0 while the left button is held.
class MouseTouch {
public:
    explicit MouseTouch(FrameLoop& loop) : _loop(loop) {}

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT || _held) return;
                _held = true;
                _last = mousePoint(event.button.x, event.button.y);
                _loop.touchDown(kMouseTouchId, _last);
                break;
            case SDL_MOUSEMOTION:
                if (!_held) return;
                _last = mousePoint(event.motion.x, event.motion.y);
                _loop.touchMove(kMouseTouchId, _last);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !_held) return;
                _held = false;
                _last = mousePoint(event.button.x, event.button.y);
                _loop.touchUp(kMouseTouchId, _last);
                break;
            default:
                break;
        }
    }

    // The window lost the focus: a held button's release may never arrive.
    void cancel() {
        if (!_held) return;
        _held = false;
        _loop.touchCancel(kMouseTouchId, _last);
    }

private:
    FrameLoop& _loop;
    bool _held = false;
    engine::Point _last;
};

}  // namespace

WindowOutcome runWindow(const Options& options, const TouchScript* script, SessionRecorder* recorder,
                        std::string& reason) {
    WindowHandle handle;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return WindowOutcome::NoWindow;
    }
    handle.videoStarted = true;
    // SDL falls back to drivers whose windows nobody can see; for a player that is no window at all.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        reason = "SDL offers only its '" + driver + "' video driver";
        return WindowOutcome::NoWindow;
    }
    handle.window = SDL_CreateWindow("Fizzle Crate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, SDL_WINDOW_SHOWN);
    if (!handle.window) {
        reason = SDL_GetError();
        return WindowOutcome::NoWindow;
    }
    std::unique_ptr<engine::SdlRenderBackend> backend = engine::SdlRenderBackend::createForWindow(handle.window);
    if (!backend) {
        reason = SDL_GetError();
        return WindowOutcome::NoWindow;
    }
    if (!options.screenshotPath.empty()) backend->setKeepsFrames(true);
    engine::Renderer renderer(backend.get());
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(options.width, options.height);
    director->setRenderer(&renderer);

    FrameLoop loop(options.width, options.height, static_cast<float>(options.frameTime));
    loop.setScript(script);
    loop.setRecorder(recorder);
    MouseTouch mouse(loop);

    frw::snd::manager::useOutput(std::make_unique<audio::SdlOutput>());
    WindowOutcome outcome = WindowOutcome::Finished;
    if (!launchApplication()) {
        reason = "the application did not launch";
        outcome = WindowOutcome::Failed;
    }
    FramePacing pacing(director->getAnimationInterval(), backend->presentsOnVsync());
    bool open = outcome == WindowOutcome::Finished;
    while (open && !director->isEnded() &&
           (options.frames < 0 || loop.getFrame() < static_cast<unsigned long>(options.frames))) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                open = false;
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                mouse.cancel();
                engine::Application::getInstance()->applicationDidEnterBackground();
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                engine::Application::getInstance()->applicationWillEnterForeground();
            } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
                engine::TextureCache::getInstance()->reloadAllTextures();
            } else {
                mouse.handle(event);
            }
        }
        if (!open) break;
        loop.runFrame(static_cast<float>(pacing.beginFrame()));
        pacing.endFrame();
    }
    if (options.stats)
        std::printf("fizzlecrate: %s renderer, %s\n", backend->rendererName().c_str(), pacing.summary().c_str());
    if (outcome == WindowOutcome::Finished && !options.screenshotPath.empty() &&
        !renderer.screenshot(options.screenshotPath)) {
        reason = "cannot write the screenshot " + options.screenshotPath;
        outcome = WindowOutcome::Failed;
    }
    director->setRenderer(nullptr);
    return outcome;
}

}  // namespace host
