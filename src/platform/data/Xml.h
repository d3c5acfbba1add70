#pragma once

#include "platform/data/Bytes.h"

#include <map>
#include <vector>

/// As much XML as atlas descriptions need: elements and their attributes, without text.
namespace lumbrook::xml {

struct Element {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;

    /// An attribute's text; empty when there is none.
    std::string text(std::string_view attribute) const;
    /// An attribute's number, or the fallback when it is missing or no number.
    double number(std::string_view attribute, double fallback = 0) const;
};

/// The root element. Throws DataError for a malformed document.
Element parse(std::string_view text);
std::string write(const Element& root);

} // namespace lumbrook::xml
