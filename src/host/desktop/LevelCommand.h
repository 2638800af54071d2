#pragma once

#include "host/desktop/HeadlessSession.h"
#include "host/runner/Options.h"

namespace host {

class SessionRecorder;
class TouchScript;

// Whether the command line asks for one level played to its end (--autoplay, or --level headless).
bool wantsLevelSession(const Options& options);

// Plays the level of --level (1.1 by default) headless to its end, with the
// automatic player when --autoplay is given (else only the script's
// touches), then runs three more seconds for the result; writes the plan's
// snapshots and --screenshot, drawing only those frames, and prints the
// result line "autoplay level=A.L outcome=... stars=... time=... allowed=...
// shots=... points=... frames=..." on stdout. --frames caps the frames.
// Returns the process exit code: 0 whatever the level's outcome, 1 when the
// game cannot start, has no such level or a file cannot be written.
int runLevelSession(const Options& options, const TouchScript* script, SessionRecorder* recorder,
                    const HeadlessPlan& plan);

}  // namespace host
