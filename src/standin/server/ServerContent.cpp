/*
 * Loads the package's game data, settings and revision once, at construction, and settles the
 * language of new players.
 */
#include "standin/server/ServerContent.h"

#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/data/Zlib.h"
#include "platform/runtime/Log.h"

namespace lumbrook::standin {

// Members are initialised in the order of their declaration, so _package has to stay declared
// before the three that read from it.
ServerContent::ServerContent(std::filesystem::path packageFolder, std::string url, const std::string& locale)
    : _package(std::move(packageFolder)), _url(std::move(url)),
      _gameData(amf3::decode(zlib::decompress(_package.read("assets/mobileData.bin")))),
      _settings(json::parse(_package.read("server/config.json"))),
      _dataRevision(json::parse(_package.read("server/revision.json"))["dataRev"].toInt()) {
    // Without a match in LOCALES, _newPlayerLocale keeps its default, "en".
    for (const Value& language : data("LOCALES").items()) {
        if (language["id"].toText() == locale)
            _newPlayerLocale = locale;
    }
    if (locale != _newPlayerLocale)
        logWarning("There is no language {}: a new player plays in {}", locale, _newPlayerLocale);
}

std::string ServerContent::fileUrl(std::string_view file) const {
    return fmt::format("{}/content/latest/{}", _url, file);
}

} // namespace lumbrook::standin
