#pragma once

#include "platform/data/Files.h"
#include "platform/data/Value.h"

namespace lumbrook::standin {

/// What the server knows before any request: the same game data as the game, its own settings and its address.
class ServerContent {
public:
    /// Throws DataError when the package is incomplete.
    ServerContent(std::filesystem::path packageFolder, std::string url, const std::string& locale);

    /// A top-level key of the game data, such as "HELPERS".
    const Value& data(std::string_view key) const { return _gameData[key]; }
    /// A key of the game data's CONFIG.
    const Value& config(std::string_view key) const { return _gameData["CONFIG"][key]; }
    /// A key that the content's configuration has under "SERVER".
    const Value& settings(std::string_view key) const { return _settings[key]; }
    int dataRevision() const { return _dataRevision; }

    const Folder& package() const { return _package; }
    const std::string& url() const { return _url; }
    /// The address at which a file of the package ("assets/...") is served.
    std::string fileUrl(std::string_view file) const;
    const std::string& newPlayerLocale() const { return _newPlayerLocale; }

private:
    Folder _package;
    std::string _url;
    Value _gameData;
    Value _settings;
    int _dataRevision;
    std::string _newPlayerLocale = "en";
};

} // namespace lumbrook::standin
