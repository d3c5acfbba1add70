#include "core/managers/LangManager.h"

#include "core/utils/StringUtil.h"
#include "platform/runtime/Runtime.h"

namespace lumbrook {

void LangManager::loadLangObjects(const Value& locales) {
    for (const Value& record : locales.items())
        loadLangObject(record["keys"], record["id"].toText());
}

void LangManager::loadLangObject(const Value& bundle, std::string_view locale) {
    const std::string id(locale.empty() ? _locale : locale);
    if (!bundle.isNone() && !id.empty())
        _bundles[id] = bundle;
}

std::string LangManager::setKeywords(std::string_view text, std::span<const Value> values) {
    std::string result = StringUtil::replace(text, "%n", "\n");
    // From the last value down, so that "%10" is not taken for "%1" and a zero.
    for (std::size_t index = values.size(); index-- > 0;)
        result = StringUtil::replace(result, '%' + std::to_string(index), values[index].toText());
    return result;
}

std::string LangManager::find(std::string_view key, std::string_view locale) const {
    const auto bundle = _bundles.find(locale);
    return bundle == _bundles.end() ? "" : bundle->second[key].toText();
}

std::string LangManager::lookUp(std::string_view key, std::string_view locale, std::span<const Value> values) const {
    const std::string stored = find(key, locale);
    if (stored.empty() && !key.empty())
        runtime().noteMissing(Content::Text, key);
    const std::string text = setKeywords(stored, values);
    return text.empty() ? std::string(key) : text;
}

} // namespace lumbrook
