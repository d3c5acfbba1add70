#pragma once

#include "platform/runtime/Callback.h"

#include <deque>

namespace lumbrook {

/// Steps that run one at a time, each when its owner says so.
class ActionsQueue {
public:
    ActionsQueue() = default;
    /// `onExecutionComplete` runs whenever a step leaves the queue empty.
    explicit ActionsQueue(Action onExecutionComplete) : _onExecutionComplete(std::move(onExecutionComplete)) {}

    void pushAction(Action action) { _actions.push_back(std::move(action)); }
    /// Takes the first step off the queue and runs it. An empty queue does nothing.
    void executeNext();
    void executeFirst() { executeNext(); }
    /// Drops the steps without reporting completion.
    void clearActions() { _actions.clear(); }
    int actionsNo() const { return static_cast<int>(_actions.size()); }

private:
    std::deque<Action> _actions;
    Action _onExecutionComplete;
};

} // namespace lumbrook
