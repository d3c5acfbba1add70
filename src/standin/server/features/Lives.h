#pragma once

#include "standin/server/Player.h"

namespace lumbrook::standin {

/// The booster whose price, or stock, pays for a refill.
inline constexpr const char* LIFE_REFILL = "lifeRefill";

/// The game reports a bought refill and a free one by the same call, and charges only itself. So the server charges
/// for every refill, and takes the charge back with this when the cause of a free one follows it: a result that
/// raises the experience level, or an accepted refill gift. Once a life was spent, the charge stands.
void refundRefill(Player& player);

} // namespace lumbrook::standin
