#pragma once

#include "platform/runtime/Callback.h"

#include <string>

namespace lumbrook {

/// Asks the player whether to buy a booster.
struct ConfirmBuyData {
    std::string helper;
    Callback<bool()> callback; // Buys it and puts it to use; false when the player could not pay.
};

} // namespace lumbrook
