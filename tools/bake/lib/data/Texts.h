#pragma once

#include "Support.h"
#include "platform/data/Value.h"

#include <set>

namespace lumbrook::bake {

/// One `{id, keys}` for each language folder, checked against English and against the characters of the typeface.
Value readLocales(const Path& folder, const std::set<char32_t>& drawable);

} // namespace lumbrook::bake
