#include "host/desktop/WindowSession.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/sdl/SdlOutput.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/texture/TextureCache.h"
#include "frw/snd/manager.h"
#include "host/desktop/CanvasWindowBackend.h"
#include "host/desktop/GameShortcuts.h"
#include "host/desktop/MutableOutput.h"
#include "host/desktop/PicturesFolder.h"
#include "host/desktop/Startup.h"
#include "host/desktop/VideoDriver.h"
#include "host/runner/FrameLoop.h"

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

// The frame loop's view of the mouse: touch 0 while the left button is held,
// in the emulated screen's pixels whatever size the window has now.
class MouseTouch {
public:
    MouseTouch(FrameLoop& loop, const CanvasWindowBackend& canvas) : _loop(loop), _canvas(canvas) {}

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT || _held) return;
                _held = true;
                _last = onCanvas(event.button.x, event.button.y);
                _loop.touchDown(kMouseTouchId, _last);
                break;
            case SDL_MOUSEMOTION:
                if (!_held) return;
                _last = onCanvas(event.motion.x, event.motion.y);
                _loop.touchMove(kMouseTouchId, _last);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !_held) return;
                _held = false;
                _last = onCanvas(event.button.x, event.button.y);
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
    engine::Point onCanvas(int x, int y) const {
        engine::Point point;
        _canvas.windowLetterbox().toCanvas(static_cast<float>(x), static_cast<float>(y), _canvas.pixelWidth(),
                                           _canvas.pixelHeight(), point.x, point.y);
        return point;
    }

    FrameLoop& _loop;
    const CanvasWindowBackend& _canvas;
    bool _held = false;
    engine::Point _last;
};

// Sends the game to the background (focus lost, or P) and brings it back.
// P holds it there until P again, whatever the focus does meanwhile.
class Background {
public:
    explicit Background(MouseTouch& mouse) : _mouse(mouse) {}

    void focusLost() { enter(); }
    void focusGained() {
        if (!_byKey) leave();
    }
    void togglePause() {
        if (_byKey) {
            _byKey = false;
            leave();
        } else {
            _byKey = true;
            enter();
        }
    }

private:
    void enter() {
        _mouse.cancel();
        if (_inBackground) return;
        _inBackground = true;
        engine::Application::getInstance()->applicationDidEnterBackground();
    }
    void leave() {
        if (!_inBackground) return;
        _inBackground = false;
        engine::Application::getInstance()->applicationWillEnterForeground();
    }

    MouseTouch& _mouse;
    bool _inBackground = false;
    bool _byKey = false;
};

void toggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// F12: the frame just drawn, into the user's pictures folder.
void saveScreenshot(const engine::Renderer& renderer) {
    const std::string folder = picturesFolder([](const char* name) { return std::getenv(name); });
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = screenshotPathIn(folder, std::time(nullptr));
    if (renderer.screenshot(path)) {
        std::printf("fizzlecrate: screenshot written to %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "fizzlecrate: cannot write the screenshot %s\n", path.c_str());
    }
}

}  // namespace

WindowOutcome runWindow(const Options& options, const TouchScript* script, SessionRecorder* recorder,
                        std::string& reason) {
    WindowHandle handle;
    if (!startVideo(reason)) return WindowOutcome::NoWindow;
    handle.videoStarted = true;
    // SDL falls back to drivers whose windows nobody can see; for a player that is no window at all.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        reason = "SDL offers only its '" + driver + "' video driver";
        return WindowOutcome::NoWindow;
    }
    const Uint32 flags =
        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    handle.window = SDL_CreateWindow("Fizzle Crate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, flags);
    if (!handle.window) {
        reason = SDL_GetError();
        return WindowOutcome::NoWindow;
    }
    std::unique_ptr<CanvasWindowBackend> backend =
        CanvasWindowBackend::create(handle.window, options.width, options.height);
    if (!backend) {
        reason = SDL_GetError();
        return WindowOutcome::NoWindow;
    }
    engine::Renderer renderer(backend.get());
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(options.width, options.height);
    director->setRenderer(&renderer);

    FrameLoop loop(options.width, options.height, static_cast<float>(options.frameTime));
    loop.setScript(script);
    loop.setRecorder(recorder);
    MouseTouch mouse(loop, *backend);
    Background background(mouse);

    auto output = std::make_unique<MutableOutput>(std::make_unique<audio::SdlOutput>(), options.mute);
    MutableOutput* sound = output.get();
    frw::snd::manager::useOutput(std::move(output));
    WindowOutcome outcome = WindowOutcome::Finished;
    if (!launchApplication(options)) {
        reason = "the application did not launch";
        outcome = WindowOutcome::Failed;
    }
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    bool open = outcome == WindowOutcome::Finished;
    bool screenshotWanted = false;
    while (open && !director->isEnded() &&
           (options.frames < 0 || loop.getFrame() < static_cast<unsigned long>(options.frames))) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                open = false;
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                background.focusLost();
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                background.focusGained();
            } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
                engine::TextureCache::getInstance()->reloadAllTextures();
            } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
                switch (event.key.keysym.sym) {
                    case SDLK_F11: toggleFullscreen(handle.window); break;
                    case SDLK_m: sound->setMuted(!sound->isMuted()); break;
                    case SDLK_p: background.togglePause(); break;
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: pressBackKey(); break;
                    case SDLK_F12: screenshotWanted = true; break;
                    default: break;
                }
            } else {
                mouse.handle(event);
            }
        }
        if (!open) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The first frame has no elapsed time to measure; it gets one interval.
        const double elapsed = loop.getFrame() == 0 ? director->getAnimationInterval()
                                                    : static_cast<double>(now - previous) / ticksPerSecond;
        previous = now;
        loop.runFrame(static_cast<float>(elapsed));
        if (screenshotWanted) saveScreenshot(renderer);
        screenshotWanted = false;

        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        const double rest = director->getAnimationInterval() - spent;
        if (rest > 0.0) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
    }
    if (outcome == WindowOutcome::Finished && !options.screenshotPath.empty() &&
        !renderer.screenshot(options.screenshotPath)) {
        reason = "cannot write the screenshot " + options.screenshotPath;
        outcome = WindowOutcome::Failed;
    }
    director->setRenderer(nullptr);
    return outcome;
}

}  // namespace host
