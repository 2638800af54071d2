#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node; ticked once a frame by the scheduler before
// any other callback (it is a Ref only to be a scheduler target). Holds one
// reference to each running action; targets are not retained (a node stops its
// actions in cleanup and in its destructor).
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on target; a paused one waits for resumeTarget. An
    // action already running, a null action or a null target is ignored.
    void addAction(Action* action, Node* target, bool paused);
    // Stops the action and drops it.
    void removeAction(Action* action);
    // Stops and drops the first action of target with the tag.
    void removeActionByTag(int tag, Node* target);
    // Stops and drops every action of target, or of every target.
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // The first running action of target with the tag; null when none.
    Action* getActionByTag(int tag, Node* target) const;
    // Number of actions target runs, paused ones included.
    unsigned numberOfRunningActionsInTarget(Node* target) const;

    // Actions of a paused target keep their state but do not step.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Steps every running action by dt; finished actions are stopped and dropped.
    // Actions may add or remove actions (their own included) while stepping;
    // actions added meanwhile first step in the next update.
    void update(float dt);

private:
    struct Entry {
        Action* action;
        Node* target;
        bool paused;
        bool removed;
    };

    Entry* find(const Action* action);
    void remove(Entry& entry);
    // Releases the actions of removed entries and forgets them.
    void purge();

    std::vector<Entry> _entries;
    bool _updating = false;
};

}  // namespace engine
