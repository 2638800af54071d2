/*
 * Keeps a list of running actions with their targets and steps them in the order they were added.
 * Removal has two stages: remove marks the entry and stops the action, and purge later erases
 * marked entries and releases their actions. While _updating is set the purge is held back, so
 * indices and action pointers stay valid even when a step adds or removes actions.
 */
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Drops the list's references only; the actions are not stopped here.
    for (Entry& entry : _entries) entry.action->release();
}

ActionManager::Entry* ActionManager::find(const Action* action) {
    for (Entry& entry : _entries) {
        // Marked entries are skipped, so an action removed during an update can be added again at
        // once, under a new entry with its own reference.
        if (!entry.removed && entry.action == action) return &entry;
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target || find(action)) return;
    action->retain();
    // Stored before the start, so the action already counts as running while startWithTarget
    // executes.
    _entries.push_back(Entry{action, target, paused, false});
    action->startWithTarget(target);
}

void ActionManager::remove(Entry& entry) {
    // Marked before stop is called, so a nested removal of the same action no longer finds it. The
    // entry is not used after stop.
    entry.removed = true;
    Action* action = entry.action;
    if (action->getTarget()) action->stop();
    if (!_updating) purge();
}

void ActionManager::purge() {
    std::vector<Action*> released;
    // Stable, so the remaining actions keep their stepping order.
    auto kept = std::stable_partition(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; });
    for (auto it = kept; it != _entries.end(); ++it) released.push_back(it->action);
    _entries.erase(kept, _entries.end());
    // Released last: destroying an action may release nodes that remove their own actions.
    for (Action* action : released) action->release();
}

void ActionManager::removeAction(Action* action) {
    if (Entry* entry = find(action)) remove(*entry);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i].removed && _entries[i].target == target && _entries[i].action->getTag() == tag) {
            remove(_entries[i]);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const bool updating = _updating;
    // Holds back the purge in remove, which would shift the entries under this loop. The old value
    // is restored afterwards, so a call made during an update leaves the purge to that update.
    _updating = true;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i].removed && _entries[i].target == target) remove(_entries[i]);
    }
    _updating = updating;
    if (!_updating) purge();
}

void ActionManager::removeAllActions() {
    const bool updating = _updating;
    _updating = true;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i].removed) remove(_entries[i]);
    }
    _updating = updating;
    if (!_updating) purge();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    for (const Entry& entry : _entries) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) return entry.action;
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    unsigned count = 0;
    for (const Entry& entry : _entries) {
        if (!entry.removed && entry.target == target) ++count;
    }
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& entry : _entries) {
        if (entry.target == target) entry.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& entry : _entries) {
        if (entry.target == target) entry.paused = false;
    }
}

void ActionManager::update(float dt) {
    const bool nested = _updating;
    _updating = true;
    // Index-based: stepping may append entries, which moves the vector.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].removed || _entries[i].paused) continue;
        Action* action = _entries[i].action;
        // The list's reference lasts until the purge, so the action outlives its own removal
        // during this call.
        action->step(dt);
        // Removed by its own step and thus already stopped; a second removal is skipped.
        if (_entries[i].removed) continue;
        if (action->isDone()) remove(_entries[i]);
    }
    _updating = nested;
    if (!_updating) purge();
}

}  // namespace engine
