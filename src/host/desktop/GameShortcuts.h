#pragma once

#include <SDL.h>

namespace host {

// What a key of the keyboard does to the game in the window.
enum class Shortcut {
    None,
    Fullscreen,  // F11: fullscreen on and off
    Mute,        // M: sound off and on
    Pause,       // P: to the background and back, as the focus does
    Back,        // Escape (or the system's back key): the phone's back key
    Screenshot,  // F12: a picture into the pictures folder
};

// The shortcut of a key; None for the keys that do nothing.
Shortcut shortcutFor(SDL_Keycode key);

}  // namespace host
