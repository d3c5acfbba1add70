/*
 * Binds the command-line flags to the fields of a LaunchOptions and refuses values that the launch
 * could not use. Parsing writes plain flags straight into the fields, while the screen size and
 * the server address pass through functions that throw CLI::ValidationError. The bindings hold
 * references and this pointers, so the object must stay in place until parsing is over.
 */
#include "launch/LaunchOptions.h"

#include "platform/data/Url.h"
#include "platform/runtime/Log.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace lumbrook {

namespace {

constexpr int MIN_SCREEN_SIDE = 200;
constexpr int MAX_SCREEN_SIDE = 4096;
/// The address that the game data gives the help button (CONTACT_US_MAIL in content/config/account.json).
constexpr const char* GAME_DATA_SUPPORT_MAIL = "support@example.org";

// A pointer to member names the field without needing a Settings object, so the table can be
// constexpr; addFlags() joins it to the real settings.
struct SettingFlag {
    const char* flag;
    std::string Settings::*setting;
    const char* description;
};

constexpr SettingFlag SETTING_FLAGS[] = {
    {"--content-server", &Settings::contentPath, "Where game data is downloaded from, if not the game server"},
    {"--stats-server", &Settings::statsHost, "Where a new player's statistics go, if not to the game server"},
    {"--stats-token", &Settings::statsToken, "The statistics service's access token"},
    {"--share-server", &Settings::sharePath, "Where the pages that players share are"},
    {"--app-store-id", &Settings::appStoreId, "The game's id in the iOS store"},
    {"--android-app-id", &Settings::androidAppId, "The game's id in the Android store"},
};

void readScreenSize(const std::string& text, LaunchOptions& options) {
    std::istringstream stream(text);
    char cross = 0;
    stream >> options.screenWidth >> cross >> options.screenHeight;
    // Reading the last number must reach the end of the text: 720x1280 passes, 720x1280px does
    // not. As the width may not exceed the height, one lower and one upper bound cover both sides;
    // a square passes.
    if (!stream || !stream.eof() || cross != 'x' || options.screenWidth < MIN_SCREEN_SIDE ||
        options.screenWidth > options.screenHeight || options.screenHeight > MAX_SCREEN_SIDE)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected an upright screen such as 720x1280, with sides from {} to {}",
                                               MIN_SCREEN_SIDE, MAX_SCREEN_SIDE));
}

/// An empty address stands for the built-in server.
void checkServerAddress(const std::string& text) {
    if (text.empty())
        return;
    // With the http scheme hostStart is 4, so the host begins at index 7; a text of 7 characters
    // has none. The length is tested before that index is read.
    const std::size_t hostStart = text.find("://");
    if (!url::isWeb(text) || hostStart == text.npos || hostStart + 3 >= text.size() || text[hostStart + 3] == '/')
        throw CLI::ValidationError("--server", "expected a web address such as http://127.0.0.1:8080");
}

} // namespace

void LaunchOptions::addFlags(CLI::App& app) {
    // Applies only to options added afterwards, so it stays first. A repeated flag takes its last
    // value.
    app.option_defaults()->always_capture_default()->take_last();
    app.add_option("--data", dataFolder, "The folder for saved games")->type_name("DIR")->default_str("");
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { readScreenSize(text, *this); }, "The phone's screen in pixels")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", screenWidth, screenHeight));
    app.add_option("--platform", platform, "The kind of phone")
        ->check(CLI::IsMember({"Android", "iOS", "Amazon", "OtherOS"}));
    app.add_option("--locale", locale, "The phone's language")->type_name("ID");
    // The check runs before the assignment, so a refused address leaves serverUrl as it was.
    app.add_option_function<std::string>(
           "--server",
           [this](const std::string& text) {
               checkServerAddress(text);
               serverUrl = text;
           },
           "A game server to use in place of the built-in one")
        ->type_name("URL");
    app.add_flag_callback(
        "--verbose", [] { setLogLevel(LogLevel::Debug); }, "Log what the game does");
    for (const auto& [flag, setting, description] : SETTING_FLAGS)
        app.add_option(flag, settings.*setting, description)->group("Addresses and keys");
    // default_str() changes only what the help shows; without the flag, supportMail keeps its own
    // value.
    app.add_option("--support-mail", settings.supportMail,
                   "Where the help button writes to, if not to the game data's address")
        ->group("Addresses and keys")
        ->default_str(GAME_DATA_SUPPORT_MAIL);
}

} // namespace lumbrook
