/*
 * Holds calls back and runs them one at a time. The modes all run actions through executeAction(),
 * which takes the action off the queue, calls it and reports completion once nothing is left. They
 * differ in what drives it: a loop, a timer with a fixed number of ticks, or an event source that
 * is listened to until the queue runs empty.
 */
#include "core/utils/ActionsQueue.h"

#include <algorithm>

namespace lumbrook {

ActionsQueue::Function ActionsQueue::toFunction(Action action) {
    const auto call = [action] {
        action();
        return Value();
    };
    if (Object* owner = action.owner())
        return {owner, call};
    return Function::detached(call);
}

void ActionsQueue::pushAction(Function func, Value::List params) {
    // Read before the move below, after which func can no longer be relied on to know its owner.
    Owner thisObj(func.owner());
    _actions.push_back({std::move(func), std::move(params), std::move(thisObj)});
}

void ActionsQueue::unshiftAction(Function func, Value::List params) {
    Owner thisObj(func.owner());
    _actions.push_front({std::move(func), std::move(params), std::move(thisObj)});
}

std::optional<ActionsQueue::QueuedAction> ActionsQueue::popAction() {
    if (_actions.empty())
        return std::nullopt;
    QueuedAction action = std::move(_actions.back());
    _actions.pop_back();
    return action;
}

std::optional<ActionsQueue::QueuedAction> ActionsQueue::shiftAction() {
    if (_actions.empty())
        return std::nullopt;
    QueuedAction action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

void ActionsQueue::reverseActions() {
    std::ranges::reverse(_actions);
}

Value ActionsQueue::executeAction(int index) {
    if (_actions.empty())
        return {};
    std::optional<QueuedAction> action;
    if (index >= 0 && index < actionsNo()) {
        action = std::move(_actions[static_cast<std::size_t>(index)]);
        _actions.erase(_actions.begin() + index);
    }
    // Set before the call, so the action can already read it. What the action then pushes to the
    // front does not change it.
    _nextAction = _actions.empty() ? Function() : _actions.front().func;
    if (!action)
        return {};
    const Function called = action->func;
    Value result = called(action->params);
    _lastCalledAction = called;
    if (_actions.empty()) {
        // The callback may queue new actions or end the queue; a copy keeps it whole meanwhile.
        const Action onComplete = _onExecutionComplete;
        onComplete();
        stopListening();
    }
    return result;
}

void ActionsQueue::instantExecution(Action onExecutionComplete) {
    replaceCompletion(std::move(onExecutionComplete));
    // The queue is checked afresh each time, so actions that are added by an action run as well.
    while (!_actions.empty())
        executeFirst();
}

void ActionsQueue::delayedExecution(double delaySeconds, Action onExecutionComplete) {
    replaceCompletion(std::move(onExecutionComplete));
    // With 3 actions and 0.5 seconds a tick comes every 500 ms and the third is the last. Actions
    // added meanwhile bring no more ticks, and an empty queue starts no timer and reports no
    // completion.
    _ticksLeft = actionsNo();
    if (_ticksLeft == 0)
        return;
    _timer.start(static_cast<std::int64_t>(delaySeconds * 1000), {this, [this] {
                                                                      // Stopped before the last action runs, so that a
                                                                      // delayed run started by that action keeps its
                                                                      // timer.
                                                                      if (--_ticksLeft <= 0)
                                                                          _timer.stop();
                                                                      executeFirst();
                                                                  }});
}

void ActionsQueue::replaceCompletion(Action onExecutionComplete) {
    if (onExecutionComplete)
        _onExecutionComplete = std::move(onExecutionComplete);
}

void ActionsQueue::stopListening() {
    if (const auto source = _eventSource.lock())
        source->off(this);
    _eventSource.reset();
    _eventType = {};
}

void ActionsQueue::destroy() {
    stopListening();
    _timer.stop();
    _actions.clear();
    _onExecutionComplete = {};
    _lastCalledAction = {};
    _nextAction = {};
}

void ActionsQueue::onDispose() {
    destroy();
    Object::onDispose();
}

} // namespace lumbrook
