#pragma once

#include <string>

#include "host/runner/Options.h"

namespace host {

class SessionRecorder;
class TouchScript;

// What a headless session does besides running frames.
struct HeadlessPlan {
    unsigned long frames = 1;
    // Every this many frames a screenshot goes into snapshotDir (0: none).
    unsigned long snapshotEvery = 0;
    std::string snapshotDir;
};

class HeadlessRunner;

// After `framesDone` frames: when the plan wants a snapshot now, writes the
// runner's last frame as "<dir>screenshot-04s.png" (for the fourth second) and
// says so on stdout. False only when a snapshot could not be written.
bool writeDueSnapshot(HeadlessRunner& runner, const HeadlessPlan& plan, unsigned long framesDone,
                      float frameTime);

// Runs the game without a window or audio device at the options' size and
// frame time, with the script's touches; writes --screenshot after the last
// frame. Returns the process exit code (0 on success) and says what failed on stderr.
int runHeadless(const Options& options, const TouchScript* script, SessionRecorder* recorder, const HeadlessPlan& plan);

}  // namespace host
