#pragma once

#include "platform/data/Value.h"

namespace lumbrook {

/// Error reports to a remote endpoint, which are off unless REMOTE_LOGGING is set. Ordinary log lines go through
/// platform/runtime/Log.h. Neither may carry a token.
class LogUtil {
public:
    static inline bool REMOTE_LOGGING = false;
    static inline std::string REMOTE_LOGGING_ENDPOINT;
    /// A report that contains any of these texts is not sent.
    static inline std::vector<std::string> REMOTE_ERRORS_FILTER;

    /// Sends a report such as {type: "Merge Error"}, without caring whether it arrives.
    static void logRemotely(const Value& report, const std::string& userId);
};

} // namespace lumbrook
