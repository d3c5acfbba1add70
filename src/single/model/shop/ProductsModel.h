#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The store's packages and their purchase.
class ProductsModel : public Object { // UNBUILT
public:
    static inline bool DEAL_ENABLED = false;

    void loadProducts(const Value&) {}
    void loadMobileProducts() {}
    bool hasProducts() const { return true; }
    bool productsLoaded() const { return false; }
    bool productsPending() const { return false; }
    bool hasActiveProducts(std::string_view) const { return false; }
    /// The sale theme of a panel; empty without one.
    std::string getSale(std::string_view) const { return {}; }
};

} // namespace lumbrook
