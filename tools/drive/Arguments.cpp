/*
 * Splits a script line into words and hands them out one by one, converted to the kind a command
 * asks for.
 */
#include "drive/Arguments.h"

#include "drive/Registry.h"

#include <iomanip>
#include <limits>
#include <sstream>

namespace lumbrook::drive {

std::vector<std::string> Arguments::split(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // The # is looked for only where a word begins, so a#b stays one word. Peeking past the last
    // word sets the end of the stream, which stops the loop.
    for (std::string word; (stream >> std::ws).peek() != '#' && !stream.eof(); words.push_back(word))
        if (!(stream >> std::quoted(word)))
            fail("a quotation mark is not closed");
    return words;
}

std::string Arguments::word() {
    if (remaining() == 0)
        fail("an argument is missing");
    return _words[_next++];
}

double Arguments::number() {
    const std::string text = word();
    const double value = Value(text).toNumber();
    if (!std::isfinite(value))
        fail("\"{}\" is not a number", text);
    return value;
}

int Arguments::count() {
    const double value = number();
    // Tested before the cast, which is undefined for a value that an int cannot hold.
    if (value < 0 || value > std::numeric_limits<int>::max() || value != std::floor(value))
        fail("{} is not a count", value);
    return static_cast<int>(value);
}

Point Arguments::point() {
    // Braces evaluate from left to right, so x is taken before y.
    return {number(), number()};
}

} // namespace lumbrook::drive
