/*
 * Keeps one bundle of texts per locale and turns a key into the text to show. Bundles come in
 * through loadLangObject(), or from a web address or package file through loadLangJSON(), whose
 * two branches meet in takeLangJSON(). For a reader, lookUp() takes the raw text from find() and
 * passes it through setKeywords(). A bundle has to be stored before its keys are asked for, or the
 * keys themselves come back.
 */
#include "core/managers/LangManager.h"

#include "core/utils/StringUtil.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"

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

// The locale is settled at the call and captured by value, so a setLocale() made while the file is
// on its way does not redirect it. With neither `lang` nor a current locale nothing is read and
// `onComplete` does not run.
void LangManager::loadLangJSON(const std::string& source, std::string_view lang, Action onComplete) {
    const std::string locale(lang.empty() ? _locale : lang);
    if (locale.empty())
        return;
    if (source.starts_with("http://") || source.starts_with("https://")) {
        services().http->send({.url = source},
                              {this, [this, locale, source, onComplete](const HttpResponse& answer) {
                                   if (answer.isOk())
                                       return takeLangJSON(locale, answer.body, onComplete);
                                   logWarning("Cannot fetch the texts of \"{}\": {}", locale,
                                              answer.error.empty() ? std::to_string(answer.status) : answer.error);
                               }});
        return;
    }
    runtime().post({this, [this, locale, source, onComplete] {
                        try {
                            takeLangJSON(locale, services().files->package.read(source), onComplete);
                        } catch (const DataError& error) {
                            logWarning("Cannot read the texts of \"{}\": {}", locale, error.what());
                        }
                    }});
}

void LangManager::takeLangJSON(const std::string& locale, BytesView file, const Action& onComplete) {
    Value bundle;
    try {
        bundle = json::parse(file);
    } catch (const DataError& error) {
        logWarning("The texts of \"{}\" are not JSON: {}", locale, error.what());
        return;
    }
    // Reached only when parsing has succeeded, so a broken file leaves the old texts and locale in
    // place. Both are set before `onComplete`, which can therefore ask for texts in the new
    // locale.
    loadLangObject(bundle, locale);
    _locale = locale;
    onComplete();
}

void LangManager::setSupportedLocales(const Value& ids) {
    for (const Value& id : ids.items()) {
        if (id.isText())
            _supportedLocales.push_back(id.toText());
    }
}

void LangManager::destroy() {
    _bundles.clear();
    _locale.clear();
    _supportedLocales.clear();
    _patterns.clear();
}

std::string LangManager::setKeywords(std::string_view text, std::span<const Value> values) const {
    std::string result(text);
    for (const auto& [pattern, replacement] : _patterns)
        result = StringUtil::replace(result, pattern, replacement);
    // The patterns have gone in by now, so their texts may hold markers. The values have not, so a
    // "%n" inside a value stays as it is.
    result = StringUtil::replace(result, "%n", "\n");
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
    // A text can also become empty in setKeywords(): a stored "%0" with an empty value shows the
    // key, though nothing was recorded as missing.
    return text.empty() ? std::string(key) : text;
}

} // namespace lumbrook
