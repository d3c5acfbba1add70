#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace lumbrook {

/// The shop's news, on the global dispatcher.
struct ProductEvent : Event {
    static constexpr EventType<ProductEvent> PAYMENT_SUCCESS{"paymentSuccess"};
    static constexpr EventType<ProductEvent> PAYMENT_FAILED{"paymentFailed"};
    static constexpr EventType<ProductEvent> SPECIAL_SALE_UPDATED{"specialSaleUpdated"};
    static constexpr EventType<ProductEvent> PROGRESSIVE_SALE_UPDATED{"progressiveSaleUpdated"};
    static constexpr EventType<ProductEvent> PROGRESSIVE_SALE_ENABLE{"progressiveSaleEnable"};

    std::string productId;
};

} // namespace lumbrook
