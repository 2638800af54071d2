#pragma once

#include "engine/base/Geometry.h"
#include "host/runner/TouchScript.h"

namespace host {

class SessionRecorder;

// The frame loop every host shares: numbers the frames from 0, hands input to
// the director's touch dispatcher (the back key to the game, going away and
// coming back to the application), injects a script's events at the start of
// their frames, records the session, and runs Director::mainLoop.
class FrameLoop {
public:
    // Window size in pixels (the script's logical mapping) and the frame time used when none is given.
    FrameLoop(int windowWidth, int windowHeight, float defaultFrameTime);

    // Touches (and recorded frame times) to play back; not owned, may be null.
    void setScript(const TouchScript* script);
    // Where the session is written; not owned, may be null.
    void setRecorder(SessionRecorder* recorder) { _recorder = recorder; }
    // With false, sounds played without an audio device only keep their time
    // (they end and notify as before) and are not mixed. On at creation.
    void setMixesAudio(bool mixes) { _mixesAudio = mixes; }

    // Host input in window pixels (UI coordinates), delivered at once and recorded at the current frame.
    void touchDown(int id, const engine::Point& windowPoint);
    void touchMove(int id, const engine::Point& windowPoint);
    void touchUp(int id, const engine::Point& windowPoint);
    // The system took the touch away (the window lost the focus while a button was held).
    void touchCancel(int id, const engine::Point& windowPoint);

    // The phone's back key (see pressBackKey), delivered at once and recorded at the current frame.
    void back();
    // The system sends the game to the background, or brings it back; delivered and recorded likewise.
    void background();
    void foreground();

    // Runs the next frame: its scripted touches, then the director's frame with
    // the script's time for this frame if it has one, else `dt`.
    void runFrame(float dt);
    // Runs the next frame with the default frame time (or the script's).
    void runFrame() { runFrame(_defaultFrameTime); }

    // Frames run so far, which is the number of the next frame.
    unsigned long getFrame() const { return _frame; }
    float getDefaultFrameTime() const { return _defaultFrameTime; }
    // Script touches delivered so far.
    unsigned long getScriptTouchesDelivered() const { return _scriptTouchesDelivered; }

private:
    void deliver(int id, ScriptTouch::Phase phase, const engine::Point& windowPoint);
    void deliverSystemEvent(ScriptTouch::Phase phase);

    ScreenMapping _mapping;
    float _defaultFrameTime;
    const TouchScript* _script = nullptr;
    SessionRecorder* _recorder = nullptr;
    size_t _nextScriptTouch = 0;
    unsigned long _scriptTouchesDelivered = 0;
    unsigned long _frame = 0;
    bool _mixesAudio = true;
};

}  // namespace host
