/*
 * Gives the colour of one shade, either by mixing a literal colour towards white or black or by
 * looking its family up in the table.
 */
#include "markup/Palette.h"

#include "Support.h"

namespace lumbrook::bake {

namespace {

std::string mixed(std::string_view color, int towards, double amount) {
    const std::size_t digits = color.size() / 3;
    if ((color.size() != 4 && color.size() != 7) || color.find_first_not_of("0123456789abcdefABCDEF", 1) != color.npos)
        reject("\"{}\" is not a colour", color);
    std::string result = "#";
    for (std::size_t at = 1; at < color.size(); at += digits) {
        // A single digit is doubled by 0x11, so f becomes ff. For the light shade, 80 goes from
        // 128 to 128 + 127 * 0.55 = 197.85, which rounds to 198, or c6.
        const int channel = std::stoi(std::string(color.substr(at, digits)), nullptr, 16) * (digits == 1 ? 0x11 : 1);
        result += fmt::format("{:02x}", std::lround(std::lerp(channel, towards, amount)));
    }
    return result;
}

} // namespace

std::string Palette::shade(std::string_view family, std::string_view shade) const {
    constexpr double LIGHTER = 0.55;
    constexpr double DARKER = 0.42;
    if (!isOneOf(shade, "light body dark"))
        reject("\"{}\" is not light, body or dark", shade);
    const bool light = shade == "light";
    const bool dark = shade == "dark";
    if (family.starts_with('#'))
        return mixed(family, light ? 0xFF : 0, light ? LIGHTER : dark ? DARKER : 0);

    // The name of another family is followed once, so it must lead to a list and not to a further
    // name.
    const Value& entry = _families[family].isText() ? _families[_families[family].toText()] : _families[family];
    if (entry.items().size() != 3)
        reject("the palette has no \"{}\"", family);
    return entry[light ? 0 : dark ? 2 : 1].toText();
}

} // namespace lumbrook::bake
