/*
 * Splits the single text that RECORD_FIELDS makes of its arguments, one name for each call.
 */
#include "platform/data/Record.h"

#include <algorithm>

namespace lumbrook::record {

std::string_view takeName(std::string_view& names) {
    constexpr std::string_view SEPARATORS = ", ";
    // With nothing but separators left, the search gives npos, which min() turns into the whole
    // length.
    names.remove_prefix(std::min(names.find_first_not_of(SEPARATORS), names.size()));
    const std::string_view name = names.substr(0, names.find_first_of(SEPARATORS));
    names.remove_prefix(name.size());
    return name;
}

} // namespace lumbrook::record
