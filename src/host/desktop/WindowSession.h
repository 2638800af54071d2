#pragma once

#include <string>

#include "host/desktop/Options.h"

namespace host {

class SessionRecorder;
class TouchScript;

// How a window session ended.
enum class WindowOutcome {
    Finished,  // closed, ended by the game, or the frame limit reached
    NoWindow,  // no window could be opened (no display); nothing ran
    Failed,    // the game could not start or the screenshot could not be written
};

// Runs the game in an SDL window of the options' size: the left mouse button is
// touch 0 (down, moves while held, up) in window pixels; losing the focus sends
// the application to the background and regaining it brings it back; frames
// follow the director's animation interval with their real elapsed time.
// `reason` tells why when the outcome is not Finished.
WindowOutcome runWindow(const Options& options, const TouchScript* script, SessionRecorder* recorder,
                        std::string& reason);

}  // namespace host
