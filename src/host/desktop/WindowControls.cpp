/*
 * Translates SDL events into touches, background changes and shortcuts for the frame loop. handle
 * sorts each event: focus changes go to enterBackground and leaveBackground, key presses to key,
 * and the rest to mouse. The flag _inBackground makes each change reach the loop once, while
 * _pausedByKey stops a regained focus from ending a pause. A screenshot is merely noted when its
 * key is pressed, and afterFrame writes it once a frame has been drawn.
 */
#include "host/desktop/WindowControls.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/texture/TextureCache.h"
#include "host/desktop/CanvasWindowBackend.h"
#include "host/desktop/GameShortcuts.h"
#include "host/desktop/MutableOutput.h"
#include "host/desktop/PicturesFolder.h"
#include "host/runner/FrameLoop.h"

namespace host {

namespace {

// The mouse acts as a single finger, so down, move, up and cancel must all carry the same id.
constexpr int kMouseTouchId = 0;

}  // namespace

WindowControls::WindowControls(SDL_Window* window, FrameLoop& loop, const CanvasWindowBackend& canvas,
                               MutableOutput* sound)
    : _window(window), _loop(loop), _canvas(canvas), _sound(sound) {}

bool WindowControls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) enterBackground();
            // P holds the game in the background whatever the focus does meanwhile.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !_pausedByKey) leaveBackground();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // SDL sends these when the contents of textures may be lost, so they have to be loaded
            // again before they are drawn.
            engine::TextureCache::getInstance()->reloadAllTextures();
            break;
        case SDL_KEYDOWN:
            // A key held down sends repeats, which would flip pause, mute or fullscreen over and
            // over.
            if (!event.key.repeat) key(event.key.keysym.sym);
            break;
        default:
            mouse(event);
            break;
    }
    return true;
}

void WindowControls::key(SDL_Keycode code) {
    switch (shortcutFor(code)) {
        case Shortcut::Fullscreen:
            toggleFullscreen();
            break;
        case Shortcut::Mute:
            if (_sound) _sound->setMuted(!_sound->isMuted());
            break;
        case Shortcut::Pause:
            _pausedByKey = !_pausedByKey;
            if (_pausedByKey) {
                enterBackground();
            } else {
                leaveBackground();
            }
            break;
        case Shortcut::Back:
            _loop.back();
            break;
        case Shortcut::Screenshot:
            _screenshotWanted = true;
            break;
        case Shortcut::None:
            break;
    }
}

void WindowControls::toggleFullscreen() {
    // SDL's desktop fullscreen mask includes the plain fullscreen bit, so either kind counts as
    // full.
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The size must be read before the switch, while it is still the windowed one. If the window
    // opened fullscreen, nothing has been stored, the width stays 0 and the resize below is
    // skipped.
    if (!full) SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Without a window manager the window gets its old size back but SDL keeps
    // the fullscreen one, and the picture is drawn for it, cropped: say it again.
    if (full && _windowedWidth > 0) SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
}

void WindowControls::mouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press without a release between is ignored, so the loop doesn't get two
            // downs for one touch.
            if (event.button.button != SDL_BUTTON_LEFT || _held) return;
            _held = true;
            _last = onCanvas(event.button.x, event.button.y);
            _loop.touchDown(kMouseTouchId, _last);
            break;
        case SDL_MOUSEMOTION:
            // Moving the mouse with no button held has no counterpart on a touch screen.
            if (!_held) return;
            _last = onCanvas(event.motion.x, event.motion.y);
            _loop.touchMove(kMouseTouchId, _last);
            break;
        case SDL_MOUSEBUTTONUP:
            // After cancelTouch the real release may still arrive. _held is false by then, so the
            // game doesn't get an up for a touch that was already cancelled.
            if (event.button.button != SDL_BUTTON_LEFT || !_held) return;
            _held = false;
            _last = onCanvas(event.button.x, event.button.y);
            _loop.touchUp(kMouseTouchId, _last);
            break;
        default:
            break;
    }
}

engine::Point WindowControls::onCanvas(int x, int y) const {
    engine::Point point;
    _canvas.windowLetterbox().toCanvas(static_cast<float>(x), static_cast<float>(y), _canvas.pixelWidth(),
                                       _canvas.pixelHeight(), point.x, point.y);
    return point;
}

// The window lost the focus or the game paused: a held button's release may never arrive.
void WindowControls::cancelTouch() {
    if (!_held) return;
    _held = false;
    // No event brings a position here, so the last one sent is used again.
    _loop.touchCancel(kMouseTouchId, _last);
}

void WindowControls::enterBackground() {
    // This comes before the early return because a press is still accepted while the game is
    // paused: losing the focus then must cancel that touch too. It also lets the loop hear of the
    // cancel before it goes to the background.
    cancelTouch();
    if (_inBackground) return;
    _inBackground = true;
    _loop.background();
}

void WindowControls::leaveBackground() {
    // The focus event sent when the window first opens ends here, as the game hasn't been in the
    // background yet.
    if (!_inBackground) return;
    _inBackground = false;
    _loop.foreground();
}

void WindowControls::afterFrame(const engine::Renderer& renderer) {
    if (!_screenshotWanted) return;
    // Cleared before the attempt, so a failed write is reported once and not tried again on the
    // next frame.
    _screenshotWanted = false;
    const std::string folder = picturesFolder([](const char* name) { return std::getenv(name); });
    std::error_code ignored;
    // The error is dropped because a folder that can't be made shows up as a failed screenshot
    // just below.
    std::filesystem::create_directories(folder, ignored);
    const std::string path = screenshotPathIn(folder, std::time(nullptr));
    if (renderer.screenshot(path)) {
        std::printf("fizzlecrate: screenshot written to %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "fizzlecrate: cannot write the screenshot %s\n", path.c_str());
    }
}

}  // namespace host
