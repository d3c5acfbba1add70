#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// A store purchase, as the server needs it for verification.
struct PaymentData {
    std::string packageId;
    std::string currency;
    std::string orderId;
    std::string receipt;
    std::optional<std::string> signature; // Android only.
    RECORD_FIELDS(packageId, currency, orderId, receipt, signature)
};

} // namespace lumbrook
