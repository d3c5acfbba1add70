/*
 * Makes square PNGs of named illustrations, keyed in the oven by set version, name and pixel size.
 * When a recipe runs, it cuts the one entry out of the set's large JSON text, wraps its body in an
 * SVG and lets Picture draw it. The text is read once, by the first lookup, and shared by later
 * ones.
 */
#include "art/Illustrations.h"

#include "art/Picture.h"
#include "data/JsonSource.h"

#include <cstring>

namespace lumbrook::bake {

Illustrations::Illustrations(const Oven& oven)
    : _oven(oven), _folder(oven.folders().modules / "@iconify-json/fluent-emoji"),
      _version(readJson(_folder / "package.json")["version"].toText()) {}

std::string Illustrations::png(const std::string& name, int pixels) {
    return _oven.cook({fingerprint(fmt::format("illustration {} {} {}", _version, name, pixels)), [&] {
                           const std::string svg =
                               fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">{}</svg>)",
                                           svgBody(name));
                           return Picture::fromSvg(svg, pixels, pixels).toPng();
                       }});
}

std::string Illustrations::svgBody(const std::string& name) {
    std::call_once(_loaded, [this] { _file = readFile(_folder / "icons.json"); });

    // The file is indented with tabs, which lets one entry be cut out without parsing the rest.
    const std::string heading = fmt::format("\n\t\t\"{}\": {{", name);
    const auto* found = static_cast<const char*>(memmem(_file.data(), _file.size(), heading.data(), heading.size()));
    if (!found)
        reject("there is no illustration \"{}\"", name);
    constexpr std::string_view CLOSING = "\n\t\t}";
    // The heading ends with the entry's opening brace; stepping back one character keeps that
    // brace, so the cut text is a whole JSON object.
    const std::size_t start = found - _file.data() + heading.size() - 1;
    const Value entry = parseSource(_file.substr(start, _file.find(CLOSING, start) + CLOSING.size() - start));

    // An entry with a parent borrows its body, and a flip made there stays in it.
    const std::string body = entry.has("parent") ? svgBody(entry["parent"].toText()) : entry["body"].toText();
    // The matrix maps x to 32 - x, so 2 becomes 30 and the mirrored drawing stays in the view box.
    return entry["hFlip"] ? fmt::format(R"svg(<g transform="matrix(-1 0 0 1 32 0)">{}</g>)svg", body) : body;
}

} // namespace lumbrook::bake
