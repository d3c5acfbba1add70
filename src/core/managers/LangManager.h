#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Object.h"

#include <map>
#include <span>
#include <vector>

namespace lumbrook {

/// The texts that the player sees, by key and locale. In a text "%n" is a line break and "%0", "%1"... stand for the
/// caller's values. There is no fallback language: a missing text shows its key, and is recorded as missing.
class LangManager : public Object {
public:
    /// `getLang("label_level", 12)`
    template <class... Values>
    std::string getLang(std::string_view key, const Values&... values) const {
        return getLangForced(key, _locale, values...);
    }

    template <class... Values>
    std::string getLangForced(std::string_view key, std::string_view locale, const Values&... values) const {
        const std::initializer_list<Value> list = {Value(values)...};
        return lookUp(key, locale, list);
    }

    /// getLang() for values that are in a list already.
    std::string getLangWith(std::string_view key, std::span<const Value> values) const {
        return lookUp(key, _locale, values);
    }

    bool hasKey(std::string_view key) const { return !find(key, _locale).empty(); }

    /// Empty until it is set. Texts already on screen do not follow a change.
    const std::string& locale() const { return _locale; }
    void setLocale(std::string locale) { _locale = std::move(locale); }
    bool isLocaleSet() const { return !_locale.empty(); }

    /// Takes a list of {id, keys}.
    void loadLangObjects(const Value& locales);
    /// Replaces one locale's texts, by default the current one's.
    void loadLangObject(const Value& bundle, std::string_view locale = {});
    /// In a later frame, reads one locale's texts from a JSON file, by its web address or its path in the package,
    /// makes that locale the current one and calls `onComplete`. A file that cannot be had is logged and changes
    /// nothing.
    void loadLangJSON(const std::string& source, std::string_view lang = {}, Action onComplete = {});

    /// Every text is given with `pattern` replaced by `text`, before its markers.
    void addPattern(std::string pattern, std::string text) { _patterns[std::move(pattern)] = std::move(text); }
    /// Adds the ids that are texts to the supported locales.
    void setSupportedLocales(const Value& ids);
    const std::vector<std::string>& supportedLocales() const { return _supportedLocales; }
    /// Forgets the texts, the locale, the supported locales and the patterns.
    void destroy();

    /// Replaces the patterns and the markers in any text.
    std::string setKeywords(std::string_view text, std::span<const Value> values) const;

private:
    std::string find(std::string_view key, std::string_view locale) const;
    std::string lookUp(std::string_view key, std::string_view locale, std::span<const Value> values) const;

    void takeLangJSON(const std::string& locale, BytesView file, const Action& onComplete);

    std::map<std::string, Value, std::less<>> _bundles;
    std::string _locale;
    std::map<std::string, std::string> _patterns;
    std::vector<std::string> _supportedLocales;
};

} // namespace lumbrook
