/*
 * Checks one call parameter at a time and throws a Refusal, with status 400, for a value that does
 * not fit.
 */
#include "standin/server/Params.h"

namespace lumbrook::standin {

int Params::whole(std::string_view name, int lowest, int highest) const {
    const Value& value = _values[name];
    const int number = value.toInt();
    // The comparison catches fractions: whatever int toInt() makes of 2.5, it cannot equal 2.5.
    if (!value.isNumber() || value.toNumber() != number || number < lowest || number > highest)
        throw Refusal(fmt::format("{} must be a whole number from {} to {}", name, lowest, highest));
    return number;
}

std::string Params::text(std::string_view name, std::size_t longest) const {
    std::string text = _values[name].toText();
    if (!_values[name].isText() || text.empty() || text.size() > longest)
        throw Refusal(fmt::format("{} must be a text of 1 to {} characters", name, longest));
    return text;
}

} // namespace lumbrook::standin
