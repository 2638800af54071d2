#include "host/web/WebSession.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "audio/sdl/SdlOutput.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/texture/TextureCache.h"
#include "frw/snd/manager.h"
#include "host/desktop/CanvasWindowBackend.h"
#include "host/runner/Startup.h"
#include "host/web/BrowserShell.h"
#include "host/web/WebPage.h"

namespace host {

namespace {

// Longer gaps (the page was hidden, the tab was throttled) are not played out at once.
constexpr double kLongestFrame = 0.25;

}  // namespace

WebSession::WebSession(const Options& options, bool manualFrames)
    : _options(options),
      _manualFrames(manualFrames),
      _loop(options.width, options.height, static_cast<float>(options.frameTime)),
      _touches(_loop) {}

WebSession::~WebSession() {
    _shell.reset();
    engine::Director::getInstance()->setRenderer(nullptr);
    _renderer.reset();
    _backend.reset();
    if (_window) SDL_DestroyWindow(_window);
}

bool WebSession::start(std::string& reason) {
    // The game reads no keys: SDL listens to them on the canvas only, not the whole page.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // The page sizes the canvas on screen; the window is its backing store in device pixels.
    _window = SDL_CreateWindow("Fizzle Crate", 0, 0, _options.width, _options.height, SDL_WINDOW_SHOWN);
    if (!_window) {
        reason = SDL_GetError();
        return false;
    }
    _backend = CanvasWindowBackend::create(_window, _options.width, _options.height);
    if (!_backend) {
        reason = SDL_GetError();
        return false;
    }
    _renderer = std::make_unique<engine::Renderer>(_backend.get());
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(_options.width, _options.height);
    director->setRenderer(_renderer.get());

    _shell = std::make_unique<BrowserShell>();
    // Without a device the sounds play out in game time, as in the headless runner.
    if (!_manualFrames) frw::snd::manager::useOutput(std::make_unique<audio::SdlOutput>());
    // The engine's stand-in application makes itself the current one when it is
    // first asked for; asked for now, before the game's exists, it cannot take the
    // game's place, and the page's visibility reaches the game's pause.
    engine::Application::getInstance();
    if (!launchApplication(_options)) {
        reason = "the application did not launch";
        return false;
    }
    // A driver starts its frames when the game is ready; a player sees the first frame.
    if (_manualFrames) showGame();
    return true;
}

void WebSession::showGame() {
    if (_shown) return;
    _shown = true;
    hideStartupScreen();
}

void WebSession::animationFrame(double dt) {
    if (_manualFrames || !_visible || _left) return;
    // The first frame shows while the rest of the game's files come; the game's
    // clock starts when they are in, with one frame interval.
    bool starting = _loop.getFrame() == 0;
    if (!_allFiles && !starting) {
        _allFiles = pageHasAllFiles();
        if (!_allFiles) return;
        starting = true;
    }
    if (starting || dt <= 0.0) {
        dt = engine::Director::getInstance()->getAnimationInterval();
    } else {
        _intervals.add(dt * 1000.0);
    }
    runFrame(static_cast<float>(std::min(dt, kLongestFrame)));
}

void WebSession::runFrames(int count) {
    for (int i = 0; i < count && !_left; ++i) runFrame(_loop.getDefaultFrameTime());
}

void WebSession::runFrame(float dt) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            engine::TextureCache::getInstance()->reloadAllTextures();
        }
    }
    _shell->deliverAnswers();
    const double begin = emscripten_get_now();
    _loop.runFrame(dt);
    _times.add(emscripten_get_now() - begin);
    showGame();
    // The game's exit: a page cannot close itself, it goes back to its start.
    if (engine::Director::getInstance()->isEnded()) {
        _left = true;
        leavePage();
    }
}

void WebSession::pointer(PointerTouches::Phase phase, long pointerId, float x, float y) {
    engine::Point game;
    _backend->windowLetterbox().toCanvas(x, y, _options.width, _options.height, game.x, game.y);
    _touches.handle(phase, pointerId, game);
}

void WebSession::resize(int width, int height) {
    if (!_window || width <= 0 || height <= 0) return;
    int now = 0;
    int nowHeight = 0;
    SDL_GetWindowSize(_window, &now, &nowHeight);
    if (now == width && nowHeight == height) return;
    SDL_SetWindowSize(_window, width, height);
    // A new backing store starts empty: the last frame goes in it until the next one.
    if (_loop.getFrame() > 0) _backend->present();
}

void WebSession::visibilityChanged(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    engine::Application* application = engine::Application::getInstance();
    if (!visible) {
        _touches.cancelAll();
        application->applicationDidEnterBackground();
    } else {
        application->applicationWillEnterForeground();
    }
}

}  // namespace host
