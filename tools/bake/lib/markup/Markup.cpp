/*
 * Loads XML files, sets their templates and motions aside under their names, and later expands
 * what is left into flat lists of items. Load every folder first: expansion looks templates up
 * across all loaded files and only reads the shared state, which lets files be expanded in
 * parallel.
 */
#include "markup/Markup.h"

#include "markup/Expander.h"

namespace lumbrook::bake {

namespace {

/// Lifts elements out of the groups around them, whose attributes become their defaults.
void flatten(Element group, std::vector<Element>& items) {
    for (Element& child : group.children) {
        // A child's own attribute wins, and an inner group wins over an outer one, because it
        // receives the outer defaults before it hands on its own. Namespace declarations are not
        // handed down.
        for (const auto& [name, value] : group.attributes)
            if (!child.has(name) && !name.starts_with("xmlns"))
                child.set(name, value);
        if (child.tag == "g")
            flatten(std::move(child), items);
        else
            items.push_back(std::move(child));
    }
}

std::vector<Element> itemsOf(std::vector<Element> roots) {
    std::vector<Element> items;
    for (Element& root : roots)
        flatten(std::move(root), items);
    const auto isDefs = [](const Element& item) { return item.tag == "defs"; };
    std::vector<Element> definitions;
    std::ranges::copy_if(items, std::back_inserter(definitions), isDefs);
    std::erase_if(items, isDefs);
    for (Element& definition : definitions) {
        // Flattening gave the definitions the groups' defaults too, which are meant for items;
        // they go before each item gets its own copy.
        definition.attributes.clear();
        for (Element& item : items)
            item.children.push_back(definition);
    }
    return items;
}

} // namespace

void Markup::load(const Path& folder, std::string_view extension) {
    const auto isDefinition = [](const Element& child) { return isOneOf(child.tag, "template motion"); };
    for (const Path& file : listFiles(folder, extension)) {
        Element root = Element::read(file);
        for (const Element& child : root.children | std::views::filter(isDefinition)) {
            // emplace leaves an existing entry untouched, so on a duplicate the message can say
            // where the first one stands. Templates and motions have separate maps and may share a
            // name.
            const auto [entry, added] =
                (child.tag == "motion" ? _motions : _templates).emplace(child.text("name"), child);
            if (!added)
                child.fail("the {} \"{}\" is already defined at {}", child.tag, entry->first, entry->second.where);
            // The expander looks for a template before it asks whether a tag is built in, so such
            // a template would replace the built-in element.
            if (child.tag == "template" && isBuiltIn(entry->first))
                child.fail("<{}> is built in; give the template another name", entry->first);
        }
        std::erase_if(root.children, isDefinition);
        _roots[folder].push_back(std::move(root));
    }
}

// The folder must be written as it was for load(), since paths are compared as keys; an unknown
// one gives an empty list.
std::vector<Element> Markup::expandFolder(const Path& folder) const {
    const auto roots = _roots.find(folder);
    if (roots == _roots.end())
        return {};
    std::vector<std::vector<Element>> byFile(roots->second.size());
    // Each task writes only to its own entry, and the entries are joined in load order, so the
    // result does not depend on which task ends first.
    inParallel(byFile.size(), [&](std::size_t index) { byFile[index] = itemsOf(expand(roots->second[index], *this)); });

    std::vector<Element> items;
    for (std::vector<Element>& ofFile : byFile)
        std::ranges::move(ofFile, std::back_inserter(items));
    return items;
}

// The pointer stays valid while more files are loaded, because a std::map does not move its
// entries.
const Element* Markup::findTemplate(std::string_view name) const {
    const auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : &found->second;
}

const Element* Markup::findMotion(std::string_view name) const {
    const auto found = _motions.find(name);
    return found == _motions.end() ? nullptr : &found->second;
}

} // namespace lumbrook::bake
