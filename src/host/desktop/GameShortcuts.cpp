/*
 * Translates an SDL key code into a window shortcut with one switch; Escape and the system back
 * key share Back, and keys without a case give None.
 */
#include "host/desktop/GameShortcuts.h"

namespace host {

Shortcut shortcutFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_F11:
            return Shortcut::Fullscreen;
        case SDLK_m:
            return Shortcut::Mute;
        case SDLK_p:
            return Shortcut::Pause;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Shortcut::Back;
        case SDLK_F12:
            return Shortcut::Screenshot;
        default:
            return Shortcut::None;
    }
}

}  // namespace host
