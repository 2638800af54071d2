#pragma once

#include <cstdio>

namespace host {

// Prints "state frame=F hash=H" (H: 16 hex digits of boardStateHash) at every
// whole second of frames while a level is on screen, so that two runs of the
// same touches can be compared line by line wherever they ran.
class StateHashes {
public:
    StateHashes(float frameTime, std::FILE* out);

    // After `framesDone` frames: the line, when a second has just ended with a board to hash.
    void afterFrame(unsigned long framesDone);

private:
    unsigned long _framesPerSecond;
    std::FILE* _out;
};

}  // namespace host
