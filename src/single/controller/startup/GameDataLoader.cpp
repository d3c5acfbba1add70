#include "single/controller/startup/GameDataLoader.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/StorageManager.h"
#include "platform/data/Amf3.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/data/Zlib.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/SetupMap.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

constexpr const char* NEW_PLAYER_MARK = "IS_NEW_PLAYER_BIN";
constexpr int DEFAULT_FULL_BIN_LEVEL = 10;

int fullBinLevel(int fallback) {
    const int configured = Context::config()["FULL_BIN_LEVEL"].toInt();
    return configured != 0 ? configured : fallback;
}

/// New players keep revision 0, so the package has to be part of the version for a changed one to reach them.
std::string cacheVersion() {
    const std::string& stamp = SetupMap::SETTINGS.packageStamp;
    return stamp.empty() ? SetupMap::VERSION : SetupMap::VERSION + "+" + stamp;
}

/// Throws DataError.
/// The compressed object file, or else its JSON form.
Value decode(BytesView bytes, bool isBinary) {
    Value data = isBinary ? amf3::decode(zlib::decompress(bytes)) : json::parse(bytes);
    if (!GameDataLoader::isGameData(data))
        throw DataError("it is not game data");
    return data;
}

bool isCacheOutdated() {
    const StorageManager& cache = Context::storageManager();
    return cache.gameDataRev() < AssetsManager::DATA_REV || cache.gameDataVersion() != cacheVersion() ||
           cache.experimentRev() != AssetsManager::EXPERIMENT_DATA_REV;
}

void offerToCache(const Value& data) {
    const Value additionalData =
        Value::object({{"experimentRev", AssetsManager::EXPERIMENT_DATA_REV}, {"isBuyer", SetupMap::IS_BUYER}});
    Context::storageManager().cacheGameData(data, AssetsManager::DATA_REV, cacheVersion(), additionalData);
}

} // namespace

bool GameDataLoader::isGameData(const Value& data) {
    return data["CONFIG"].isObject() && data["LAYOUT"].isObject();
}

void GameDataLoader::chooseVariant(int starredLevel) {
    if (starredLevel <= fullBinLevel(0)) {
        SetupMap::IS_NEW_PLAYER_BIN = true;
        AssetsManager::DATA_REV = 0;
    }
}

void GameDataLoader::load(int starredLevel, Action onLoaded) {
    _onLoaded = std::move(onLoaded);
    SetupMap::IS_NEW_PLAYER_BIN |= _data[NEW_PLAYER_MARK].toBool();
    const bool hasOutgrown =
        _data && SetupMap::IS_NEW_PLAYER_BIN && starredLevel >= fullBinLevel(DEFAULT_FULL_BIN_LEVEL);
    if (hasOutgrown) {
        _data = {};
        SetupMap::IS_NEW_PLAYER_BIN = false;
    }

    if (_data) {
        _onLoaded();
    } else if (hasOutgrown || isCacheOutdated()) {
        FunnelController::funnel("binDlStart");
        download({this, &GameDataLoader::hold}, {this, &GameDataLoader::loadLocalCopy});
    } else {
        loadLocalCopy();
    }
}

void GameDataLoader::loadFullBin() {
    if (!SetupMap::IS_NEW_PLAYER_BIN || Context::userModel().maxCompletedLevel() < fullBinLevel(DEFAULT_FULL_BIN_LEVEL))
        return;
    SetupMap::IS_NEW_PLAYER_BIN = false;
    // What the cache holds is written first, so that its copy keeps its mark as the new player's data even when the
    // full file does not take its place.
    download({this, [](const Value& data) { SetupMap::updateLevelsData(data); }}, {}, true);
}

void GameDataLoader::markVariant(bool isNewPlayerBin) {
    if (_data)
        _data.set(NEW_PLAYER_MARK, isNewPlayerBin);
}

void GameDataLoader::download(Callback<void(Value)> onData, Action onFailure, bool rewritesCacheFirst) {
    const auto onArrival = [onData, onFailure, rewritesCacheFirst,
                            isForNewPlayer = SetupMap::IS_NEW_PLAYER_BIN](const Ref<Download>& file) {
        FunnelController::funnel("binDlEnd");
        FunnelController::funnel("binProcessingStart");
        Value data;
        try {
            data = decode(file->data(), SetupMap::OPTIMIZE_LOADING_TIME);
        } catch (const DataError& error) {
            logWarning("The downloaded game data cannot be used: {}", error.what());
            onFailure();
            return;
        }
        FunnelController::funnel("binProcessingEnd");
        data.set("experimentRev", AssetsManager::EXPERIMENT_DATA_REV);
        // The cache keeps a copy of its own, which the mark given at the hand-over does not reach: a new player's copy
        // that did not say so would be taken for the full data at an offline start, and never replaced.
        data.set(NEW_PLAYER_MARK, isForNewPlayer);
        if (rewritesCacheFirst)
            Context::storageManager().updateGameData();
        offerToCache(data);
        onData(std::move(data));
    };
    const std::string address =
        AssetsManager::completePath(AssetsMap::getDataFilePath(), SetupMap::REMOTE_BASE_PATH, AssetsManager::DATA_REV);
    Context::assetsManager().loadData(address, {this, onArrival}, {this, [onFailure] { onFailure(); }},
                                      Download::BINARY);
}

void GameDataLoader::loadLocalCopy() {
    const StorageManager& cache = Context::storageManager();
    if (isGameData(cache.gameData()) && cache.gameDataVersion() == cacheVersion()) {
        hold(cache.gameData());
        return;
    }

    Value packaged;
    try {
        packaged = decode(services().files->package.read(AssetsMap::DATA_FILE_PATH), true);
    } catch (const DataError& error) {
        logError("The game's own data is damaged ({}). Please build or install it again.", error.what());
        Context::stage().requestExit();
        return;
    }
    hold(std::move(packaged));
}

void GameDataLoader::hold(Value data) {
    _data = std::move(data);
    SetupMap::IS_NEW_PLAYER_BIN |= _data[NEW_PLAYER_MARK].toBool();
    _onLoaded();
}

} // namespace lumbrook
