#pragma once

#include "platform/data/Digest.h"

namespace lumbrook::standin {

/// The token that the sandbox social network gives a user and the stand-in server accepts for them. It is worked out
/// from the id, so that neither side has to store it; it proves nothing outside the sandbox.
inline std::string sandboxToken(const std::string& userId) {
    return "sandbox-token-" + digest::sha256("social sandbox " + userId);
}

} // namespace lumbrook::standin
