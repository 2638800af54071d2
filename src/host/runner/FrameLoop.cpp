/*
 * Turns host input and scripted events into engine calls and advances the director one frame at a
 * time. Host touches and script touches meet in deliver(), system events in deliverSystemEvent(),
 * so both sources are recorded alike under the current _frame. runFrame() plays the script's
 * events for that number, settles the frame time, runs the director and then counts the frame.
 * Input given between two frames therefore carries the number of the frame about to run.
 */
#include "host/runner/FrameLoop.h"

#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/touch/TouchDispatcher.h"
#include "frw/snd/manager.h"
#include "game/scenes/BackKey.h"
#include "host/runner/SessionRecorder.h"

namespace host {

namespace {

// Scripts describe one finger.
constexpr int kScriptTouchId = 0;

}  // namespace

FrameLoop::FrameLoop(int windowWidth, int windowHeight, float defaultFrameTime)
    : _mapping(windowWidth, windowHeight), _defaultFrameTime(defaultFrameTime) {}

void FrameLoop::setScript(const TouchScript* script) {
    _script = script;
    _nextScriptTouch = 0;
    // Touches of frames already run are skipped, not delivered late.
    if (_script) {
        // Needs the touches in ascending frame order. With _frame at 10, touches of frames 4 and 9
        // are passed over and one of frame 10 still plays. runFrame() tests for an equal frame
        // number, so a cursor left on an older touch would hold back every later one.
        const auto& touches = _script->getTouches();
        while (_nextScriptTouch < touches.size() && touches[_nextScriptTouch].frame < _frame) ++_nextScriptTouch;
    }
}

void FrameLoop::touchDown(int id, const engine::Point& windowPoint) {
    deliver(id, ScriptTouch::Phase::Down, windowPoint);
}

void FrameLoop::touchMove(int id, const engine::Point& windowPoint) {
    deliver(id, ScriptTouch::Phase::Move, windowPoint);
}

void FrameLoop::touchUp(int id, const engine::Point& windowPoint) { deliver(id, ScriptTouch::Phase::Up, windowPoint); }

void FrameLoop::touchCancel(int id, const engine::Point& windowPoint) {
    deliver(id, ScriptTouch::Phase::Cancel, windowPoint);
}

void FrameLoop::back() { deliverSystemEvent(ScriptTouch::Phase::Back); }

void FrameLoop::background() { deliverSystemEvent(ScriptTouch::Phase::Background); }

void FrameLoop::foreground() { deliverSystemEvent(ScriptTouch::Phase::Foreground); }

void FrameLoop::deliverSystemEvent(ScriptTouch::Phase phase) {
    // Recorded before it is handled, so the event is written even when there is no application to
    // receive it.
    if (_recorder) _recorder->recordSystemEvent(_frame, phase);
    engine::Application* application = engine::Application::getInstance();
    switch (phase) {
        case ScriptTouch::Phase::Back:
            pressBackKey();
            break;
        case ScriptTouch::Phase::Background:
            if (application) application->applicationDidEnterBackground();
            break;
        case ScriptTouch::Phase::Foreground:
            if (application) application->applicationWillEnterForeground();
            break;
        default:
            break;
    }
}

void FrameLoop::deliver(int id, ScriptTouch::Phase phase, const engine::Point& windowPoint) {
    if (_recorder) _recorder->recordTouch(_frame, phase, windowPoint);
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    switch (phase) {
        case ScriptTouch::Phase::Down:
            dispatcher->touchesBegan(id, windowPoint.x, windowPoint.y);
            break;
        case ScriptTouch::Phase::Move:
            dispatcher->touchesMoved(id, windowPoint.x, windowPoint.y);
            break;
        case ScriptTouch::Phase::Up:
            dispatcher->touchesEnded(id, windowPoint.x, windowPoint.y);
            break;
        case ScriptTouch::Phase::Cancel:
            dispatcher->touchesCancelled(id, windowPoint.x, windowPoint.y);
            break;
        default:
            break;
    }
}

void FrameLoop::runFrame(float dt) {
    if (_script) {
        const auto& touches = _script->getTouches();
        // Events sharing a frame are delivered in list order, all before the director runs.
        while (_nextScriptTouch < touches.size() && touches[_nextScriptTouch].frame == _frame) {
            const ScriptTouch& touch = touches[_nextScriptTouch++];
            // System events have no use for a position and are left out of the delivered touch
            // count.
            if (!touch.isTouch()) {
                deliverSystemEvent(touch.phase);
                continue;
            }
            // Script positions are logical, while deliver() takes window pixels like those of the
            // host.
            deliver(kScriptTouchId, touch.phase, _mapping.toWindow(touch.position));
            ++_scriptTouchesDelivered;
        }
        dt = _script->frameTime(_frame, dt);
    }
    // Comes after the script has had its say, so the recorded time is the one the director
    // receives.
    if (_recorder) _recorder->recordFrameTime(_frame, dt);
    engine::Director::getInstance()->mainLoop(dt);
    // Without an audio device the sounds still play out in game time.
    frw::snd::manager::advanceNullOutput(dt, _mixesAudio);
    ++_frame;
}

}  // namespace host
