#pragma once

#include "platform/runtime/Object.h"

namespace lumbrook {

class Value;

/// Reacts when the network comes or goes: catches up on what an offline start could not load, sends the waiting calls,
/// and leads the player out of places that need the server.
class NetworkWatcher : public Object {
protected:
    void setUp() override;

private:
    void onNetworkChanged();
    void onReconnected();
    void refresh(const Value& answer);
};

} // namespace lumbrook
