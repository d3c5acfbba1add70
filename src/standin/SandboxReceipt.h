#pragma once

#include "platform/data/Digest.h"

namespace lumbrook::standin {

/// The signature that the sandbox store puts on a purchase and the stand-in server accepts for it. Like the sandbox's
/// token, it proves nothing outside the sandbox.
inline std::string sandboxSignature(const std::string& productId, const std::string& orderId) {
    return digest::sha256("store sandbox " + productId + " " + orderId);
}

} // namespace lumbrook::standin
