/*
 * Converts between pugixml's documents and trees of Element, by recursion in both directions. The
 * elements own their strings, so nothing that parse() returns depends on the document, which ends
 * with the call.
 */
#include "platform/data/Xml.h"

#include "platform/data/Numbers.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace lumbrook::xml {

namespace {

Element convert(pugi::xml_node node, int depth) {
    // The root has depth 0, so an element MAX_NESTING levels below it still passes. The limit
    // bounds the recursion, which takes stack for each level.
    if (depth > MAX_NESTING)
        throw DataError("The XML is nested too deeply");
    Element element{.name = node.name()};
    // A repeated attribute keeps its last text.
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(convert(child, depth + 1));
    }
    return element;
}

// A pugixml node is a handle, so the parent passed by value still changes the same document.
void append(pugi::xml_node parent, const Element& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, text] : element.attributes)
        node.append_attribute(name.c_str()).set_value(text.c_str());
    for (const Element& child : element.children)
        append(node, child);
}

} // namespace

std::string Element::text(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? "" : found->second;
}

double Element::number(std::string_view attribute, double fallback) const {
    const std::string digits = text(attribute);
    const double value = textToNumber(digits);
    // textToNumber() reads an empty text as 0, so a missing attribute has to be caught by its
    // text; "abc" gives NaN and is caught by isfinite().
    return digits.empty() || !std::isfinite(value) ? fallback : value;
}

Element parse(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw DataError(fmt::format("{} at byte {} of the XML", result.description(), result.offset));
    return convert(document.document_element(), 0);
}

std::string write(const Element& root) {
    pugi::xml_document document;
    append(document, root);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace lumbrook::xml
