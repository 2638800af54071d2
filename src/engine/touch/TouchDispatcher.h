#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/touch/TouchEvent.h"

namespace engine {

class Touch;
class TouchDelegate;

// Hands the host's touches to targeted delegates. Delegates are asked in order
// of priority (lower first; equal priorities in order of adding). A delegate
// whose touchBegan returns true claims that touch and alone receives its moves
// and its end or cancel; a swallowing claim hides the touch from the delegates
// after it. Delegates may be added or removed at any time, also from inside
// their own handlers: a removed delegate is not called again, an added one
// takes part from the next touch event on. Touch ids are tracked separately.
// Delegates are not owned.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();

    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registers a delegate; a delegate already registered keeps its first registration.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    // Unregisters a delegate and forgets the touches it had claimed; unknown delegates are ignored.
    void removeDelegate(TouchDelegate* delegate);
    // Unregisters every delegate.
    void removeAllDelegates();
    // True when the delegate is registered (counting changes asked for during a dispatch).
    bool isRegistered(TouchDelegate* delegate) const;

    // While off, touches are not delivered (touches that end meanwhile are forgotten).
    void setDispatchEvents(bool dispatch) { _dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return _dispatchEvents; }

    // Host entry points, in view coordinates (origin top-left, y down, window pixels).
    // A begin with an id still in progress cancels the old touch first; moves and
    // ends of unknown ids are ignored.
    void touchesBegan(int id, float x, float y);
    void touchesMoved(int id, float x, float y);
    void touchesEnded(int id, float x, float y);
    void touchesCancelled(int id, float x, float y);

    // Ends every touch in progress as cancelled (claimers get touchCancelled),
    // for when the host loses its input (focus lost, surface gone).
    void cancelAllTouches();

    // Number of touches in progress.
    std::size_t getActiveTouchCount() const { return _touches.size(); }

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        bool removed;
        std::vector<int> claimedTouches;
    };
    enum class ChangeKind { Add, Remove, RemoveAll };
    struct Change {
        ChangeKind kind;
        TouchDelegate* delegate;
        int priority;
        bool swallows;
    };

    void dispatchBegan(Touch* touch);
    void dispatchClaimed(Touch* touch, TouchEvent::Phase phase);
    void finishTouch(int id, float x, float y, TouchEvent::Phase phase);
    void insertHandler(TouchDelegate* delegate, int priority, bool swallows);
    void eraseHandler(TouchDelegate* delegate);
    void applyChanges();

    std::vector<Handler> _handlers;
    std::vector<Change> _pendingChanges;
    std::map<int, Touch*> _touches;
    int _dispatchDepth = 0;
    bool _dispatchEvents = true;
};

}  // namespace engine
