#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// Says that a price cannot be paid, and leads to the coin shop. It is opened with "coins" or "cash". It pauses the
/// level, and leaves resuming it to the panel beneath.
class NoCurrencyAlert : public Alert {
protected:
    void createChildren() override;

private:
    void onAddCurrency();
};

} // namespace lumbrook
