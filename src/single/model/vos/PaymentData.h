#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// A store purchase, as the server needs it for verification.
struct PaymentData {
    std::string orderId;
    std::string receipt;
    std::optional<std::string> signature; // Android only.
    std::optional<std::string> awsuid;    // The store's purchases carry none; it goes only when set.
    RECORD_FIELDS(orderId, receipt, signature, awsuid)
};

} // namespace lumbrook
