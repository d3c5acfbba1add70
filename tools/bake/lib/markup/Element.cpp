/*
 * Reads an XML file into a tree of elements that each know their file and line, and gives typed
 * access to their attributes. Parsing goes through pugixml, then a recursive walk copies its
 * nodes, so nothing here refers to the pugixml document afterwards. The getters turn a missing
 * attribute into an error that names the element's place, unless the caller passes a fallback.
 */
#include "markup/Element.h"

#include <pugixml.hpp>

namespace lumbrook::bake {

namespace {

/// Turns offsets, asked for in rising order, into "file:line".
class LineCounter {
public:
    LineCounter(const Path& file, std::string_view text) : _file(file.string()), _text(text) {}

    std::string at(std::ptrdiff_t offset) {
        for (; _offset < std::min(offset, std::ssize(_text)); ++_offset)
            _line += _text[_offset] == '\n';
        return fmt::format("{}:{}", _file, _line);
    }

private:
    std::string _file;
    std::string_view _text;
    std::ptrdiff_t _offset = 0;
    int _line = 1;
};

// Takes the element's line before it goes into the children, which keeps the offsets rising as
// LineCounter needs.
Element convert(const pugi::xml_node& node, LineCounter& lines) {
    Element element{.tag = node.name(), .where = lines.at(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (element.has(attribute.name()))
            element.fail("\"{}\" is given twice", attribute.name());
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        // By default pugixml already drops comments and blank text, so a node that is not an
        // element here holds real text.
        if (child.type() != pugi::node_element)
            element.fail("stray text \"{}\"", trimmed(child.value()));
        element.children.push_back(convert(child, lines));
    }
    return element;
}

} // namespace

Element Element::read(const Path& file) {
    const std::string text = readFile(file);
    LineCounter lines(file, text);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw ContentError(lines.at(result.offset), result.description());
    // pugixml itself accepts several root elements, and only the first would be converted.
    if (document.document_element().next_sibling())
        throw ContentError(file.string(), "there is more than one root element");
    return convert(document.document_element(), lines);
}

// The pointer leads into the attribute list, so it, like the reference from text(), lasts only
// until that list changes.
const std::string* Element::find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return &value;
    return nullptr;
}

const std::string& Element::text(std::string_view attribute) const {
    const std::string* value = find(attribute);
    if (!value)
        fail("<{}> needs \"{}\"", tag, attribute);
    return *value;
}

std::string Element::text(std::string_view attribute, std::string_view fallback) const {
    return has(attribute) ? text(attribute) : std::string(fallback);
}

double Element::number(std::string_view attribute) const {
    return located(where, [&] { return numberOf(text(attribute)); });
}

double Element::number(std::string_view attribute, double fallback) const {
    return has(attribute) ? number(attribute) : fallback;
}

Point Element::pair(std::string_view attribute) const {
    const std::vector<std::string> numbers = split(text(attribute), " ,");
    if (numbers.empty() || numbers.size() > 2)
        fail("\"{}\" takes one or two numbers", attribute);
    // With one number, front and back are the same entry: "8" gives {8, 8} and "8 4" gives {8, 4}.
    return located(where, [&] { return Point{numberOf(numbers.front()), numberOf(numbers.back())}; });
}

Point Element::pair(std::string_view attribute, Point fallback) const {
    return has(attribute) ? pair(attribute) : fallback;
}

// Keeps names unique and moves the attribute to the end of the list. The name passed in must not
// be a view of this element's own entry, which is erased before the name is copied.
void Element::set(std::string_view attribute, std::string value) {
    std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    attributes.emplace_back(attribute, std::move(value));
}

std::string Element::sourceName(const Path& root) const {
    // Cuts at the last colon, which stands before the line number. With the root "art",
    // "art/ui/button.xml:12" becomes "ui-button"; with the root "art/ui", "art/icons/a.xml:3"
    // loses its "../" and becomes "icons-a".
    std::string name = Path(where.substr(0, where.rfind(':'))).lexically_relative(root).replace_extension().string();
    replaceAll(name, "../", "");
    replaceAll(name, "/", "-");
    return name;
}

void Element::allowOnly(std::string_view known) const {
    // An attribute such as "on-run" is looked up as "on-", so one entry in the list admits it for
    // every sequence.
    for (const auto& [name, value] : attributes)
        if (!isOneOf(name.starts_with(SEQUENCE_PREFIX) ? SEQUENCE_PREFIX : name, known))
            fail("<{}> has no attribute \"{}\"", tag, name);
}

} // namespace lumbrook::bake
