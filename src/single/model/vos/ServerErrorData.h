#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Callback.h"

namespace lumbrook {

/// What the server-error alert tells the player, and what its button does.
struct ServerErrorData {
    enum class Type { SimpleError, FatalError };

    Type type = Type::SimpleError; // Acknowledging a fatal error ends the application.
    std::string error;             // The key of the message.
    std::vector<Value> errorParams;
    Action callback;              // Runs shortly after each press, to retry.
    bool holdTillSuccess = false; // The alert stays until the server answers a batch.
};

} // namespace lumbrook
