/*
 * Runs callbacks by target and key, on each update or at an interval. Entries sit in one vector in
 * the order they were added, and update walks it by index. Removing only marks an entry; purge
 * erases the marked ones, at once or, during an update, when the walk ends. Targets are compared
 * by address and not retained here.
 */
#include "engine/sched/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A share of the interval: with interval 1, a due of 0.99995 already counts as reached.
constexpr float kDueTolerance = 1e-4f;

}  // namespace

Scheduler::Entry* Scheduler::find(Ref* target, const std::string& key) {
    for (Entry& e : _entries) {
        if (!e.removed && e.target == target && e.key == key) return &e;
    }
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(Ref* target, const std::string& key) const {
    for (const Entry& e : _entries) {
        if (!e.removed && e.target == target && e.key == key) return &e;
    }
    return nullptr;
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval, bool paused) {
    if (Entry* existing = find(target, key)) {
        // Rescheduling keeps due and sinceRun, so time already waited still counts towards the new
        // interval.
        existing->callback = std::move(callback);
        existing->interval = interval;
        existing->paused = paused;
        return;
    }
    _entries.push_back(Entry{target, key, std::move(callback), interval, 0.0f, 0.0f, paused, false});
}

void Scheduler::purge() {
    // Erasing now would shift entries under the index update is using.
    if (_updating) return;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; }),
                   _entries.end());
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    if (Entry* e = find(target, key)) {
        e->removed = true;
        purge();
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (Entry& e : _entries) {
        if (e.target == target) e.removed = true;
    }
    purge();
}

void Scheduler::unscheduleAll() {
    for (Entry& e : _entries) e.removed = true;
    purge();
}

bool Scheduler::isScheduled(Ref* target, const std::string& key) const { return find(target, key) != nullptr; }

void Scheduler::pauseTarget(Ref* target) {
    for (Entry& e : _entries) {
        if (e.target == target) e.paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    for (Entry& e : _entries) {
        if (e.target == target) e.paused = false;
    }
}

bool Scheduler::isTargetPaused(Ref* target) const {
    for (const Entry& e : _entries) {
        if (!e.removed && e.target == target) return e.paused;
    }
    return false;
}

void Scheduler::update(float dt) {
    _updating = true;
    // Index-based: callbacks may append entries, which reallocates the vector.
    const size_t count = _entries.size();
    // Entries added by callbacks lie past count and first run on the next update.
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].removed || _entries[i].paused) continue;
        Entry& e = _entries[i];
        e.sinceRun += dt;
        if (e.interval > 0.0f) {
            e.due += dt;
            // Frame times that add up to the interval but for rounding count as reaching it.
            if (e.due + e.interval * kDueTolerance < e.interval) continue;
            // With interval 1 and due 3.5, subtracting leaves 2.5 and fmod 0.5. The max stops an
            // early run within the tolerance from leaving a negative due.
            e.due = std::max(0.0f, e.due - e.interval);
            // A long frame runs the callback once, not once per interval it spans.
            if (e.due >= e.interval) e.due = std::fmod(e.due, e.interval);
        }
        const float sinceRun = e.sinceRun;
        // Reset before the call, because an append inside the callback can leave e dangling.
        e.sinceRun = 0.0f;
        // Copy: the callback may replace or remove its own entry while it runs.
        Callback callback = e.callback;
        callback(sinceRun);
    }
    _updating = false;
    purge();
}

}  // namespace engine
