#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

#include <span>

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

    /// Replaces the markers in any text.
    static std::string setKeywords(std::string_view text, std::span<const Value> values);

private:
    std::string find(std::string_view key, std::string_view locale) const;
    std::string lookUp(std::string_view key, std::string_view locale, std::span<const Value> values) const;

    std::map<std::string, Value, std::less<>> _bundles;
    std::string _locale;
};

} // namespace lumbrook
