#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <vector>

namespace lumbrook::drive {

/// The words of one line of a script, taken from left to right. Taking a word that is missing, or is not of the kind
/// asked for, fails the command.
class Arguments {
public:
    /// Blanks part words, unless they are inside double quotes. A word that begins with # starts a comment.
    static std::vector<std::string> split(std::string_view line);

    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    std::size_t remaining() const { return _words.size() - _next; }
    std::string word();
    double number();
    /// A whole number that is not negative.
    int count();
    Point point();

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

} // namespace lumbrook::drive
