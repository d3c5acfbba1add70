#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The progressive sale that the server offers.
class DealsModel : public Object { // UNBUILT
public:
    void loadProgressiveSaleData(const Value&) {}
    void getProgressiveSale() {}
    void disableProgressiveSale() {}
    void notifyProgressiveSaleShow(const std::string&) {}
    std::string progressiveSaleId() const { return {}; }
    int progressiveSaleInitCooldown() const { return 0; }
};

} // namespace lumbrook
