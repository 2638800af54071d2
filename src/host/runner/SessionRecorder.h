#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "host/runner/TouchScript.h"

namespace host {

// Writes a session as a touch script: every touch at its frame in logical
// coordinates, the back key and the game's going away and coming back, and a dt line for each frame whose time differs
// from the default, so that a headless run with the same default replays the session frame for frame.
class SessionRecorder {
public:
    // Window size in pixels (for the logical mapping) and the frame time a replay uses by default.
    SessionRecorder(int windowWidth, int windowHeight, float defaultFrameTime);

    // A touch at a frame, in window pixels (UI coordinates).
    void recordTouch(unsigned long frame, ScriptTouch::Phase phase, const engine::Point& windowPoint);
    // The back key, or the game sent away or brought back, at a frame.
    void recordSystemEvent(unsigned long frame, ScriptTouch::Phase phase);
    // The time step a frame ran with.
    void recordFrameTime(unsigned long frame, float seconds);

    // The script so far.
    const std::string& text() const { return _text; }
    // Writes the script to a file (through a temporary file beside it); false on failure.
    bool save(const std::string& path) const;

private:
    ScreenMapping _mapping;
    float _defaultFrameTime;
    std::string _text;
};

}  // namespace host
