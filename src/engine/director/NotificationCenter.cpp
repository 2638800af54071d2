/*
 * Keeps observers in one list, in the order they were added, and walks it by name on each post.
 * Removal only marks an entry; purge() erases marked entries once no post is running, so the
 * indexes a post relies on stay valid. Adding appends at the end, beyond the count that a running
 * post has already taken.
 */
#include "engine/director/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter::Observer* NotificationCenter::find(Ref* target, const std::string& name) {
    for (Observer& o : _observers) {
        // Skipping marked entries lets a target that was removed during a post be added again as a
        // fresh entry at the end.
        if (!o.removed && o.target == target && o.name == name) return &o;
    }
    return nullptr;
}

void NotificationCenter::purge() {
    if (_posting > 0) return;
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(), [](const Observer& o) { return o.removed; }),
                     _observers.end());
}

void NotificationCenter::addObserver(Ref* target, const std::string& name, Callback callback) {
    if (!callback) return;
    if (Observer* existing = find(target, name)) {
        existing->callback = std::move(callback);
        return;
    }
    _observers.push_back(Observer{target, name, std::move(callback), false});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    if (Observer* o = find(target, name)) {
        o->removed = true;
        purge();
    }
}

void NotificationCenter::removeAllObservers(Ref* target) {
    for (Observer& o : _observers) {
        if (o.target == target) o.removed = true;
    }
    purge();
}

void NotificationCenter::clear() {
    for (Observer& o : _observers) o.removed = true;
    purge();
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    // A depth count and not a flag, because a callback may post again: the inner post must not
    // erase entries that the outer one is still walking.
    ++_posting;
    // Index-based: observers added meanwhile may move the vector.
    const size_t count = _observers.size();
    for (size_t i = 0; i < count; ++i) {
        if (_observers[i].removed || _observers[i].name != name) continue;
        // Copy: the observer may replace or remove itself while it runs.
        Callback callback = _observers[i].callback;
        callback(object);
    }
    --_posting;
    purge();
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(_observers.begin(), _observers.end(),
                                             [&](const Observer& o) { return !o.removed && o.name == name; }));
}

}  // namespace engine
