/*
 * Posts the change event only when reachability flips, so going from Up to Lossy announces
 * nothing.
 */
#include "platform/net/Network.h"

#include "platform/runtime/Runtime.h"

namespace lumbrook {

void Network::setCondition(Condition condition) {
    const bool wasReachable = isReachable();
    _condition = condition;
    if (isReachable() != wasReachable)
        runtime().post({this, [this] { dispatch(Event::CHANGE); }});
}

} // namespace lumbrook
