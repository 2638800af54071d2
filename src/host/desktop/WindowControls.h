#pragma once

#include <SDL.h>

#include "engine/base/Geometry.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace host {

class CanvasWindowBackend;
class FrameLoop;
class MutableOutput;

// What the player does to the window, turned into what a phone would see:
// the left mouse button is touch 0 on the game's screen (whatever size the
// window has), the focus sends the game to the background and back, and the
// keys of shortcutFor() switch fullscreen (F11) and sound (M), pause (P), press
// the back key (Escape) and take screenshots (F12). Needs the launched game
// for pause and back.
class WindowControls {
public:
    // None of them is owned; all outlive the controls. `sound` may be null (no mute key then).
    WindowControls(SDL_Window* window, FrameLoop& loop, const CanvasWindowBackend& canvas, MutableOutput* sound);

    // Handles one event. False when it asks for the window to close.
    bool handle(const SDL_Event& event);
    // After each frame: writes the screenshot that F12 asked for, into the
    // pictures folder, and prints where (or why not).
    void afterFrame(const engine::Renderer& renderer);

    // Whether the game is in the background now (focus lost, or paused by P).
    bool isInBackground() const { return _inBackground; }

private:
    void key(SDL_Keycode code);
    void toggleFullscreen();
    void mouse(const SDL_Event& event);
    engine::Point onCanvas(int x, int y) const;
    void cancelTouch();
    void enterBackground();
    void leaveBackground();

    SDL_Window* _window;
    FrameLoop& _loop;
    const CanvasWindowBackend& _canvas;
    MutableOutput* _sound;
    bool _held = false;
    engine::Point _last;
    bool _inBackground = false;
    bool _pausedByKey = false;
    bool _screenshotWanted = false;
    // The window's size before fullscreen, given back when it ends.
    int _windowedWidth = 0;
    int _windowedHeight = 0;
};

}  // namespace host
