#pragma once

#include "platform/runtime/EventDispatcher.h"

namespace lumbrook {

/// The device's connection. It sends Event::CHANGE in the frame after the network came or went.
class Network : public EventDispatcher {
public:
    enum class Condition {
        Up,
        Down,  // Requests fail without leaving the device.
        Lossy, // Requests reach the server, but every answer is lost.
    };

    bool isReachable() const { return _condition != Condition::Down; }
    Condition condition() const { return _condition; }
    void setCondition(Condition condition);

private:
    Condition _condition = Condition::Up;
};

} // namespace lumbrook
