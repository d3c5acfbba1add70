#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"

namespace lumbrook::json {

/// Throws DataError, with the line and column, when the text is not JSON.
Value parse(std::string_view text);
/// Absent when the text is not JSON.
Value tryParse(std::string_view text);

/// One line without blanks. Absent members are left out; absent items, NaN and the infinities become null, a date its
/// milliseconds, and bytes that are not UTF-8 the replacement character.
std::string write(const Value& value);

} // namespace lumbrook::json
