#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Callback.h"

#include <string>

namespace lumbrook {

/// What the server-error alert tells the player, and what its button does.
struct ServerErrorData {
    /// ServerErrorAlert::SIMPLE_ERROR, or ServerErrorAlert::FATAL_ERROR, whose acknowledgement ends the application.
    std::string type = "simpleError";
    std::string error; // The key of the message.
    std::vector<Value> errorParams;
    Action callback;              // Runs shortly after each press, to retry.
    bool holdTillSuccess = false; // The alert stays until the server answers a batch.
};

} // namespace lumbrook
