#include "core/utils/ActionsQueue.h"

namespace lumbrook {

void ActionsQueue::executeNext() {
    if (_actions.empty())
        return;
    const Action action = std::move(_actions.front());
    _actions.pop_front();
    action();
    if (_actions.empty())
        _onExecutionComplete();
}

} // namespace lumbrook
