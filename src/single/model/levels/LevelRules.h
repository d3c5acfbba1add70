#pragma once

#include "platform/data/Value.h"

namespace lumbrook {

/// Everything that would make a level record unplayable, unwinnable or odd to look at, in words for its author.
/// The baker refuses a level for which this finds anything.
std::vector<std::string> findLevelFaults(const Value& record);

} // namespace lumbrook
