/*
 * Turns the host's per-finger calls into touches and passes them to delegates in ascending
 * priority. A touch is tracked by id from began until finishTouch, and each handler lists the ids
 * it claimed, which decides who hears the later phases. Delegates may add or remove handlers from
 * inside a callback: while _dispatchDepth is above zero such changes are queued, and applyChanges
 * carries them out when the outermost dispatch ends.
 */
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"

namespace engine {

namespace {

bool hasClaim(const std::vector<int>& claims, int id) {
    return std::find(claims.begin(), claims.end(), id) != claims.end();
}

void dropClaim(std::vector<int>& claims, int id) {
    claims.erase(std::remove(claims.begin(), claims.end(), id), claims.end());
}

}  // namespace

// Gives up the references to touches still in progress without telling their delegates;
// cancelAllTouches is the way to end them with a callback.
TouchDispatcher::~TouchDispatcher() {
    for (auto& entry : _touches) entry.second->release();
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    if (_dispatchDepth > 0) {
        // A delegate added during a dispatch is not offered the touch being dispatched, as it
        // joins the list only afterwards.
        _pendingChanges.push_back({ChangeKind::Add, delegate, priority, swallowsTouches});
        return;
    }
    insertHandler(delegate, priority, swallowsTouches);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (_dispatchDepth > 0) {
        // Mark at once so the delegate is not called again during this dispatch.
        for (auto& handler : _handlers) {
            if (handler.delegate == delegate) handler.removed = true;
        }
        _pendingChanges.push_back({ChangeKind::Remove, delegate, 0, false});
        return;
    }
    eraseHandler(delegate);
}

void TouchDispatcher::removeAllDelegates() {
    if (_dispatchDepth > 0) {
        for (auto& handler : _handlers) handler.removed = true;
        _pendingChanges.push_back({ChangeKind::RemoveAll, nullptr, 0, false});
        return;
    }
    _handlers.clear();
}

// Answers as if the queued changes were already made, by replaying them in order over the current
// list. A delegate removed and added again within one callback therefore counts as registered.
bool TouchDispatcher::isRegistered(TouchDelegate* delegate) const {
    bool registered = std::any_of(_handlers.begin(), _handlers.end(),
                                  [delegate](const Handler& h) { return h.delegate == delegate; });
    for (const auto& change : _pendingChanges) {
        if (change.kind == ChangeKind::RemoveAll) {
            registered = false;
        } else if (change.delegate == delegate) {
            registered = change.kind == ChangeKind::Add;
        }
    }
    return registered;
}

void TouchDispatcher::touchesBegan(int id, float x, float y) {
    // An id that begins again while still tracked has its old touch cancelled first, so the old
    // claims are gone before the new touch is offered.
    if (_touches.count(id)) finishTouch(id, x, y, TouchEvent::Phase::Cancelled);
    // A finger that goes down while dispatching is off is not tracked, so its later moves and end
    // are ignored even if dispatching is turned on meanwhile.
    if (!_dispatchEvents) return;
    Touch* touch = new Touch(id);
    touch->setStartLocation(Point(x, y));
    _touches[id] = touch;
    dispatchBegan(touch);
}

void TouchDispatcher::touchesMoved(int id, float x, float y) {
    auto found = _touches.find(id);
    if (found == _touches.end()) return;
    Touch* touch = found->second;
    // The position is updated even with dispatching off, so the next delivered event carries
    // current points.
    touch->moveTo(Point(x, y));
    if (_dispatchEvents) dispatchClaimed(touch, TouchEvent::Phase::Moved);
}

void TouchDispatcher::touchesEnded(int id, float x, float y) { finishTouch(id, x, y, TouchEvent::Phase::Ended); }

void TouchDispatcher::touchesCancelled(int id, float x, float y) {
    finishTouch(id, x, y, TouchEvent::Phase::Cancelled);
}

void TouchDispatcher::cancelAllTouches() {
    // finishTouch erases the entry, so the loop takes the first one afresh each time instead of
    // holding an iterator. Passing the touch's own location leaves its previous location
    // unchanged.
    while (!_touches.empty()) {
        const Touch* touch = _touches.begin()->second;
        const Point at = touch->getLocationInView();
        finishTouch(touch->getID(), at.x, at.y, TouchEvent::Phase::Cancelled);
    }
}

void TouchDispatcher::finishTouch(int id, float x, float y, TouchEvent::Phase phase) {
    auto found = _touches.find(id);
    if (found == _touches.end()) return;
    Touch* touch = found->second;
    // Erased before the callbacks, so an end or cancel for the same id made from inside one finds
    // nothing and returns.
    _touches.erase(found);
    // Moving to the same point would overwrite the previous location. After a move from (10, 10)
    // to (20, 10), an end at (20, 10) keeps (10, 10) as previous, while an end at (25, 10) makes
    // it (20, 10).
    if (touch->getLocationInView() != Point(x, y)) touch->moveTo(Point(x, y));
    if (_dispatchEvents) dispatchClaimed(touch, phase);
    // Done even when nothing was dispatched: a claim left behind would send a later touch with the
    // same id to a delegate that never accepted it.
    for (auto& handler : _handlers) dropClaim(handler.claimedTouches, id);
    touch->release();
}

void TouchDispatcher::dispatchBegan(Touch* touch) {
    TouchEvent event(TouchEvent::Phase::Began);
    ++_dispatchDepth;
    // Indices, not iterators: changes are deferred, so the vector keeps its size while locked.
    for (size_t i = 0; i < _handlers.size(); ++i) {
        if (_handlers[i].removed) continue;
        bool claimed = _handlers[i].delegate->touchBegan(touch, &event);
        Handler& handler = _handlers[i];
        // The flag is read again after the callback because the delegate may have been removed
        // during it; its claim then does not count and the touch goes on to the next handler.
        if (!claimed || handler.removed) continue;
        handler.claimedTouches.push_back(touch->getID());
        // A swallowing claim hides the touch from the handlers after it, for its whole life, since
        // they never get to claim it. A claim without swallowing lets them claim it too.
        if (handler.swallows) break;
    }
    --_dispatchDepth;
    applyChanges();
}

void TouchDispatcher::dispatchClaimed(Touch* touch, TouchEvent::Phase phase) {
    TouchEvent event(phase);
    const int id = touch->getID();
    // Keep the touch alive even if a handler ends up dropping the last other reference.
    touch->retain();
    ++_dispatchDepth;
    for (size_t i = 0; i < _handlers.size(); ++i) {
        Handler& handler = _handlers[i];
        if (handler.removed || !hasClaim(handler.claimedTouches, id)) continue;
        const bool swallows = handler.swallows;
        switch (phase) {
            case TouchEvent::Phase::Moved:
                handler.delegate->touchMoved(touch, &event);
                break;
            case TouchEvent::Phase::Ended:
                handler.delegate->touchEnded(touch, &event);
                break;
            case TouchEvent::Phase::Cancelled:
                handler.delegate->touchCancelled(touch, &event);
                break;
            case TouchEvent::Phase::Began:
                break;
        }
        // The began dispatch stopped at this handler, so none after it holds a claim on this
        // touch.
        if (swallows) break;
    }
    --_dispatchDepth;
    applyChanges();
    touch->release();
}

// A delegate already in the list keeps its first priority and swallow setting. A new one goes
// before the first higher priority, so equals stay in the order they were added: with 0, 0, 5
// present, another 0 lands at index 2.
void TouchDispatcher::insertHandler(TouchDelegate* delegate, int priority, bool swallows) {
    auto existing = std::find_if(_handlers.begin(), _handlers.end(),
                                 [delegate](const Handler& h) { return h.delegate == delegate; });
    if (existing != _handlers.end()) return;
    auto position = std::find_if(_handlers.begin(), _handlers.end(),
                                 [priority](const Handler& h) { return h.priority > priority; });
    _handlers.insert(position, Handler{delegate, priority, swallows, false, {}});
}

void TouchDispatcher::eraseHandler(TouchDelegate* delegate) {
    _handlers.erase(std::remove_if(_handlers.begin(), _handlers.end(),
                                   [delegate](const Handler& h) { return h.delegate == delegate; }),
                    _handlers.end());
}

void TouchDispatcher::applyChanges() {
    // A nested dispatch returns here with the depth still above zero and leaves the queue to the
    // outer one, whose loop is still indexing the handlers.
    if (_dispatchDepth > 0) return;
    std::vector<Change> changes;
    changes.swap(_pendingChanges);
    // Order matters: remove then add leaves the delegate registered with its new settings and no
    // claims, while add then remove leaves it out.
    for (const auto& change : changes) {
        switch (change.kind) {
            case ChangeKind::Add:
                insertHandler(change.delegate, change.priority, change.swallows);
                break;
            case ChangeKind::Remove:
                eraseHandler(change.delegate);
                break;
            case ChangeKind::RemoveAll:
                _handlers.clear();
                break;
        }
    }
}

}  // namespace engine
