#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Runs per-target callbacks, every frame or at an interval, in the order they
// were registered. Targets are not retained: a target unschedules itself
// before it is destroyed (nodes do it in cleanup and in their destructor).
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    // Registers callback `key` of target, run every interval seconds (0: every
    // frame) and given the time since its last run. Scheduling a key again
    // replaces its callback and interval and keeps its place in the order.
    void schedule(Ref* target, const std::string& key, Callback callback, float interval, bool paused);
    // Drops one callback of target, or all of them.
    void unschedule(Ref* target, const std::string& key);
    void unscheduleAllForTarget(Ref* target);
    // Drops every callback of every target.
    void unscheduleAll();
    // Whether target's callback key is registered.
    bool isScheduled(Ref* target, const std::string& key) const;

    // A paused target's callbacks keep their place but do not run.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Runs the due callbacks. A callback may schedule or unschedule any callback,
    // itself included; callbacks added during a tick first run in the next one.
    void update(float dt);

private:
    struct Entry {
        Ref* target;
        std::string key;
        Callback callback;
        float interval;
        // Time towards the next run; what exceeds an interval is carried over so
        // that rounding in the frame times does not slow the callback down.
        float due;
        // Time since the last run, what the callback is given.
        float sinceRun;
        bool paused;
        bool removed;
    };

    Entry* find(Ref* target, const std::string& key);
    const Entry* find(Ref* target, const std::string& key) const;
    // Forgets removed entries unless a tick is walking the list.
    void purge();

    std::vector<Entry> _entries;
    bool _updating = false;
};

}  // namespace engine
