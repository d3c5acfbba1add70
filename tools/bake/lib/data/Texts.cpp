/*
 * Gathers the texts of each language folder and checks them against the English ones. The result
 * is a list of objects with a language's id and its keys. Faults in single texts are collected
 * over all languages and thrown together, while a misplaced file or a key given twice ends the run
 * at once.
 */
#include "data/Texts.h"

#include "data/JsonSource.h"

#include <glib.h>

namespace lumbrook::bake {

namespace {

constexpr std::string_view REFERENCE_LANGUAGE = "en";

// A placeholder is '%' with the digits after it: "%1 of %2" gives %1 and %2, while a '%' without
// digits is passed over. At the end of the text the search finds nothing, and substr cuts the huge
// length down to what is left.
std::set<std::string> placeholdersOf(std::string_view text) {
    std::set<std::string> placeholders;
    for (std::size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1))
        if (const std::string_view marker = text.substr(at, text.find_first_not_of("0123456789", at + 1) - at);
            marker.size() > 1)
            placeholders.emplace(marker);
    return placeholders;
}

// Returns the first fault, or nothing. The English text must be known to exist before its
// placeholders are compared. Line breaks pass without a glyph.
std::optional<std::string> faultOf(const Value& value, const Value& english, const std::set<char32_t>& drawable) {
    const std::string text = value.toText();
    if (!value.isText() || text.empty())
        return "should be a text that is not empty";
    if (english.isAbsent())
        return "is not an English key";
    // These are sets, so a translation may reorder or repeat placeholders, but not drop or add
    // one.
    if (const auto expected = placeholdersOf(english.toText()); placeholdersOf(text) != expected)
        return fmt::format("should have the placeholders [{}]", fmt::join(expected, " "));
    // The JSON parser has made sure that this is UTF-8.
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (*at != '\n' && !drawable.contains(g_utf8_get_char(at)))
            return fmt::format("has \"{}\" (U+{:04X}), which the typeface lacks",
                               std::string_view(at, g_utf8_next_char(at) - at), g_utf8_get_char(at));
    return std::nullopt;
}

} // namespace

Value readLocales(const Path& folder, const std::set<char32_t>& drawable) {
    std::set<std::string> languages;
    for (const Path& file : listFiles(folder, ".json")) {
        if (file.parent_path() == folder)
            throw ContentError(file.string(), "belongs in the folder of a language");
        // The first part of the relative path is the language: de/menu/shop.json belongs to "de".
        // The set removes repeats and fixes the order of the locales.
        languages.insert(*file.lexically_relative(folder).begin());
    }

    const Path englishFolder = folder / REFERENCE_LANGUAGE;
    const JsonFolder english(englishFolder);
    // Where a language keeps a text: in the file named like the English one.
    const auto placeOf = [&](const std::string& key, const std::string& language) {
        return folder / language / Path(english.fileOf({key})).lexically_relative(englishFolder);
    };
    Value::List locales;
    std::vector<std::string> faults;
    for (const std::string& language : languages) {
        const JsonFolder texts(folder / language);
        for (const auto& [key, text] : texts.merged().members()) {
            const Path file = texts.fileOf({key});
            auto fault = faultOf(text, english.merged()[key], drawable);
            // The place is looked up only when there is no fault yet, which means that English has
            // the key and fileOf can find it.
            if (!fault && file != placeOf(key, language))
                fault = fmt::format("belongs in {}, as in English", placeOf(key, language).filename().string());
            if (fault)
                faults.push_back(fmt::format("{}: error: \"{}\" {}", file.string(), key, *fault));
        }
        // The loop above finds keys that English lacks; this one finds those that the language
        // lacks.
        for (const auto& [key, text] : english.merged().members())
            if (!texts.merged().has(key))
                faults.push_back(
                    fmt::format("{}: error: \"{}\" is missing in {}", placeOf(key, language).string(), key, language));
        locales.push_back(Value::object({{"id", language}, {"keys", texts.merged()}}));
    }
    // Waiting until all languages are read lets one run report every collected fault, one a line.
    if (!faults.empty())
        throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));
    return locales;
}

} // namespace lumbrook::bake
