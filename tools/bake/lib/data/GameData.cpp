#include "data/GameData.h"

#include "data/JsonSource.h"
#include "data/Layout.h"
#include "data/Levels.h"
#include "data/Route.h"
#include "data/Texts.h"
#include "data/Typeface.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/data/Zlib.h"

#include <chrono>

namespace lumbrook::bake {

namespace {

const Path REVISION_FILE = "package/server/revision.json";
constexpr std::string_view SERVER_KEY = "SERVER";
constexpr std::string_view CONFIGURED_KEYS =
    "SERVER CONFIG REMOTE_ERRORS_FILTER BACKGROUNDS EXPERIENCE_LEVELS SCORING LIVES_PACKAGES ANIMATIONS LOCKS CHESTS "
    "MAP_ANIMATIONS HELPERS TUTORIALS POLICY_FILES";

/// The game replaces its cached copy only for a higher revision, and a digest does not grow. So new data takes the
/// time of its bake, which also exceeds the revisions of a build folder that has since been deleted.
Value revisionFor(const std::string& digest, const Path& previousFile) {
    const Value previous = std::filesystem::exists(previousFile) ? json::tryParse(readFile(previousFile)) : Value();
    if (previous["digest"].toText() == digest)
        return previous;
    using namespace std::chrono;
    const auto elapsed = duration_cast<seconds>(system_clock::now() - sys_days(2025y / January / 1));
    const auto revision = std::max<std::int64_t>(elapsed.count(), previous["dataRev"].toInt() + 1);
    return Value::object({{"dataRev", revision}, {"digest", digest}});
}

} // namespace

void planGameData(Oven& oven, const Palette& palette, const SpriteBook& sprites, const Value& soundCatalog) {
    const Folders& folders = oven.folders();
    const JsonFolder config(folders.content / "config");
    Value data = config.merged();
    for (const auto& [key, value] : data.members())
        if (!isOneOf(key, CONFIGURED_KEYS))
            throw ContentError(config.fileOf({key}), fmt::format("\"{}\" is not one of {}", key, CONFIGURED_KEYS));
    oven.write("package/server/config.json", json::write(data.has(SERVER_KEY) ? data[SERVER_KEY] : Value::object()));
    data.erase(SERVER_KEY);

    data.set("SOUNDS", soundCatalog);
    data.set("LAYOUT", readLayout(folders.content / "layout", palette));
    data.set("LOCALES", readLocales(folders.content / "text", drawableCharacters(folders)));
    data.set("LEVELS", readLevels(folders.content / "levels"));
    placeLevelsOnMap(data, folders.content / "route.json", sprites);

    const Bytes file = zlib::compress(amf3::encode(data));
    oven.write("package/assets/mobileData.bin", file);
    // The whole is small enough that new players gain nothing from a shortened copy.
    oven.write("package/assets/mobileData_new.bin", file);
    oven.write(REVISION_FILE, json::write(revisionFor(fingerprint(file), folders.build / REVISION_FILE)));
}

} // namespace lumbrook::bake
