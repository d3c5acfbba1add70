#pragma once

#include "markup/Element.h"

namespace lumbrook::bake {

class Markup;

/// What a file's root stands for once "for", "let", "if", templates, expressions and palette shades are worked out.
std::vector<Element> expand(const Element& root, const Markup& markup);

/// Whether a tag means something without a template.
bool isBuiltIn(std::string_view tag);

} // namespace lumbrook::bake
