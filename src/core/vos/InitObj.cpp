/*
 * Lets get() return a default when no value is held; a value of another type throws.
 */
#include "core/vos/InitObj.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lumbrook {

void InitObj::requireEmpty(const std::type_info& wanted) const {
    if (_value.has_value())
        throw std::logic_error(fmt::format("Start object is a {}, not a {}", _value.type().name(), wanted.name()));
}

} // namespace lumbrook
