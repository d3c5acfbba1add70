#pragma once

#include "platform/runtime/SeededRandom.h"

#include <map>
#include <string>
#include <string_view>

namespace lumbrook::bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The result of an expression such as "w/2 + rand(0,4)". Every value is a text, read as a number where one is needed.
std::string evaluate(std::string_view expression, const Variables& variables, SeededRandom& random);
/// The text with each {expression} replaced by its result.
std::string substitute(std::string_view text, const Variables& variables, SeededRandom& random);
bool isTrue(std::string_view value);

} // namespace lumbrook::bake
