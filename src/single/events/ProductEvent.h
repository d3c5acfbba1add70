#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace lumbrook {

/// The shop's news, on the global dispatcher.
struct ProductEvent : Event {
    static constexpr EventType<ProductEvent> REQUEST_PRODUCT_BUY{"requestProductBuy"};
    static constexpr EventType<ProductEvent> PRODUCTS_LOADED{"productsLoaded"};
    /// The Android store could not list the products. Nothing listens.
    static constexpr EventType<ProductEvent> PRODUCTS_FAILED{"productsFailed"};
    static constexpr EventType<ProductEvent> PAYMENT_SUCCESS{"paymentSuccess"};
    static constexpr EventType<ProductEvent> PAYMENT_FAILED{"paymentFailed"};
    static constexpr EventType<ProductEvent> SPECIAL_SALE_UPDATED{"specialSaleUpdated"};
    static constexpr EventType<ProductEvent> PROGRESSIVE_SALE_UPDATED{"progressiveSaleUpdated"};
    static constexpr EventType<ProductEvent> PROGRESSIVE_SALE_ENABLE{"progressiveSaleEnable"};

    std::string productId;
    std::string failureCode; // The server's status, when it refused the payment.
};

} // namespace lumbrook
