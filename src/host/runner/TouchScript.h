#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/runner/ScreenMapping.h"

namespace host {

// One scripted event at the start of a frame, before the frame runs: what the
// finger does, or what the system does to the game (its back key, sending it
// away, bringing it back), which has no position.
struct ScriptTouch {
    enum class Phase { Down, Move, Up, Cancel, Back, Background, Foreground };

    unsigned long frame = 0;  // frames count from 0
    Phase phase = Phase::Down;
    LogicalPoint position;  // logical 320 x 480 coordinates; unused by the system's events

    // Whether this is a finger event, with a position.
    bool isTouch() const { return phase <= Phase::Cancel; }
};

// A line the parser rejected.
struct ScriptError {
    int line = 0;  // 1-based line number
    std::string message;
};

// A touch script: one event a line, `<frame> down|move|up|cancel <x> <y>` in logical
// coordinates, `<frame> back|background|foreground`, or `<frame> dt <seconds>` for
// the time step of that frame. '#'
// starts a comment; blank lines are allowed. Events are kept ordered by frame,
// lines of the same frame in the order written.
class TouchScript {
public:
    // Parses the text, replacing what was held. Returns false when a line is bad;
    // every bad line is listed in getErrors() and the good ones are kept.
    bool parse(const std::string& text);
    // Reads and parses a file; false (with an error at line 0) when it cannot be read.
    bool loadFile(const std::string& path);

    // The events, ordered by frame.
    const std::vector<ScriptTouch>& getTouches() const { return _touches; }
    // The recorded frame times by frame number.
    const std::map<unsigned long, float>& getFrameTimes() const { return _frameTimes; }
    // The time step of a frame: the recorded one, else the fallback.
    float frameTime(unsigned long frame, float fallback) const;
    // The largest frame number named by any line (0 for an empty script).
    unsigned long getLastFrame() const;

    // The rejected lines, in line order.
    const std::vector<ScriptError>& getErrors() const { return _errors; }
    // The rejected lines as "line N: message" lines, for people.
    std::string describeErrors() const;

private:
    std::vector<ScriptTouch> _touches;
    std::map<unsigned long, float> _frameTimes;
    std::vector<ScriptError> _errors;
};

}  // namespace host
