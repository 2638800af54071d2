#pragma once

#include <string>

#include "host/runner/Options.h"

namespace host {

class SessionRecorder;
class TouchScript;

// How a window session ended.
enum class WindowOutcome {
    Finished,  // closed, ended by the game, or the frame limit reached
    NoWindow,  // no window could be opened (no display); nothing ran
    Failed,    // the game could not start or the screenshot could not be written
};

// Runs the game in a resizable SDL window that opens at the options' size (or
// fullscreen): the game's screen is scaled into it keeping its shape. The left
// mouse button is touch 0 (down, moves while held, up) on that screen; losing
// the focus sends the application to the background and regaining it brings
// it back; the keys of keyTable() switch fullscreen, sound and pause, press the
// back key and take screenshots. Frames follow the director's animation
// interval with their real elapsed time.
// `reason` tells why when the outcome is not Finished.
WindowOutcome runWindow(const Options& options, const TouchScript* script, SessionRecorder* recorder,
                        std::string& reason);

}  // namespace host
