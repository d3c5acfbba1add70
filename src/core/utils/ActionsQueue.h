#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/tween/Timer.h"

#include <deque>
#include <vector>

namespace lumbrook {

/// Deferred calls that run one at a time, each when its owner says so, and a report when a run leaves none.
class ActionsQueue : public Object {
public:
    /// Gets the action's params; a function that needs none may leave them out. Its result is executeAction()'s.
    using Function = Callback<Value(const Value::List& params)>;

    /// One deferred call. The object it is called on is the owner its function was given with; none for a function
    /// called by itself.
    struct QueuedAction {
        Function func;
        Value::List params;
        Owner thisObj;
    };

    explicit ActionsQueue(Action onExecutionComplete = {}) : _onExecutionComplete(std::move(onExecutionComplete)) {}

    void pushAction(Function func, Value::List params = {});
    void pushAction(Action func) { pushAction(toFunction(std::move(func))); }
    void unshiftAction(Function func, Value::List params = {});
    void unshiftAction(Action func) { unshiftAction(toFunction(std::move(func))); }
    // These take an action off the queue without calling it. Unset for an empty queue.
    std::optional<QueuedAction> popAction();
    std::optional<QueuedAction> shiftAction();
    void reverseActions();
    /// Drops the actions without reporting completion.
    void clearActions() { _actions.clear(); }

    /// Takes the action at that index off the queue and runs it; an empty queue or an index past the end runs nothing.
    /// When the queue is left empty, completion is reported and the event mode ends. Gives what the action gave.
    Value executeAction(int index);
    // The event is ignored, so that these can serve as handlers of events, timers and timeouts as they are.
    Value executeFirst(const Event& = {}) { return executeAction(0); }
    Value executeNext(const Event& = {}) { return executeAction(0); }
    Value executeLast(const Event& = {}) { return executeAction(actionsNo() - 1); }

    // Each mode replaces the completion callback with the one it is given, when it is given one.
    /// Runs the first action until none is left.
    void instantExecution(Action onExecutionComplete = {});
    /// Runs the first action every `delaySeconds`, as many times as there are actions now.
    void delayedExecution(double delaySeconds, Action onExecutionComplete = {});
    /// Runs the first action now and one more on every such event of the source, until none is left.
    template <class E>
    void eventExecution(const Ref<EventDispatcher>& eventSource, EventType<E> eventType,
                        Action onExecutionComplete = {}) {
        replaceCompletion(std::move(onExecutionComplete));
        stopListening();
        if (eventSource) {
            _eventSource = eventSource;
            _eventType = eventType.name;
            eventSource->on(eventType, this, [this] { executeFirst(); });
        }
        executeFirst();
    }

    int actionsNo() const { return static_cast<int>(_actions.size()); }
    /// The function of the action run last.
    const Function& lastCalledAction() const { return _lastCalledAction; }
    /// The function of the first action left after the last run; empty once the queue ran empty.
    const Function& nextAction() const { return _nextAction; }
    /// The event the queue waits for in the event mode; empty in the other modes.
    std::string_view eventType() const { return _eventType; }

    /// Drops the actions, the callback, the records and the event source.
    void destroy();

protected:
    void onDispose() override;

private:
    static Function toFunction(Action action);
    void replaceCompletion(Action onExecutionComplete);
    void stopListening();

    std::deque<QueuedAction> _actions;
    Action _onExecutionComplete;
    Function _lastCalledAction;
    Function _nextAction;
    Weak<EventDispatcher> _eventSource;
    std::string_view _eventType;
    Timer _timer;
    int _ticksLeft = 0;
};

} // namespace lumbrook
