#pragma once

#include "standin/server/Player.h"

namespace lumbrook::standin {

/// The catalogue's normal price; 0 for a name that is not in it.
int boosterPrice(const Player& player, std::string_view name);

} // namespace lumbrook::standin
