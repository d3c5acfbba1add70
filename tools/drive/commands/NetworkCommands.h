#pragma once

#include "platform/net/Network.h"

namespace lumbrook::drive {

/// Reads "up", "down" or "lossy".
Network::Condition networkCondition(std::string_view name);

} // namespace lumbrook::drive
