// The inputs that the game's own loading code takes in: the users file, the game data with its level records, and
// the server's init answer. Each goes the way that the game takes it, in the running game.

#include "FuzzGame.h"
#include "FuzzTargets.h"
#include "core/managers/MobileStorageManager.h"
#include "platform/data/Amf3.h"
#include "platform/data/Files.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/controller/LoadController.h"
#include "single/controller/SetupMap.h"
#include "single/controller/startup/GameDataLoader.h"
#include "single/controller/startup/InitResponse.h"
#include "single/events/GameEvent.h"
#include "single/model/LevelsModel.h"
#include "single/view/game/Game.h"

namespace lumbrook::fuzz {

namespace {

/// Long enough for the stored calls of a users file to reach the server and be answered.
constexpr int FRAMES_AFTER_LOADING = 3;
/// The boards that are built of each game data, from its first levels.
constexpr int BOARDS_BUILT = 3;

/// The copies that the game keeps of unreadable users files would pile up.
void removeSetAsideFiles() {
    const Folder& data = services().files->data;
    for (const auto& entry : std::filesystem::directory_iterator(data.root()))
        if (entry.path().filename().string().starts_with(SetupMap::STORAGE_NAME + ".damaged"))
            std::filesystem::remove(entry.path());
}

/// As a level start does, on a game of its own.
void buildBoard(int levelNo) {
    const auto game = make<Game>();
    Context::levelsModel().createRandomColorsMap(levelNo);
    Context::dispatcher().dispatch(GameEvent::START_GAME, {.level = levelNo});
    game->dispose();
}

} // namespace

/// The file as the game reads it at start, then its active record as the start-up hands it out: alone, or over the
/// server's answer when it holds calls that the server has yet to hear of.
void fuzzUsersFile(BytesView bytes) {
    FuzzGame& game = FuzzGame::instance();
    // The game's own last write is in place first, or the start below would take it in place of these bytes.
    dynamic_cast<MobileStorageManager&>(Context::storageManager()).settle();
    services().files->data.write(SetupMap::STORAGE_NAME, bytes);
    const auto stored = make<MobileStorageManager>(SetupMap::STORAGE_NAME);
    StorageManager& storage = Context::storageManager();
    FuzzGame::guard([&] {
        storage.setActiveUser(stored->activeUser());
        storage.userData() = stored->userData();
        // As the start-up does: stored calls mean results that the server has not heard of.
        if (storage.userData()["callsQueue"].size() > 0)
            SetupMap::loadData(game.gameData(), InitResponse::withLocalProgress(game.initAnswer(), storage.userData()));
        else
            SetupMap::loadData(game.gameData(), {});
    });
    FuzzGame::settle(FRAMES_AFTER_LOADING);
    removeSetAsideFiles();
}

/// The decoded file, as the cache or a download gives it, handed out with the server's answer. Then the boards of
/// the first levels that it holds are built.
void fuzzGameData(BytesView bytes) {
    FuzzGame& game = FuzzGame::instance();
    Value data;
    try {
        data = amf3::decode(bytes);
    } catch (const DataError&) {
        return;
    }
    if (!GameDataLoader::isGameData(data))
        return;
    FuzzGame::guard([&] {
        SetupMap::loadData(data, game.initAnswer());
        int built = 0;
        for (const auto& [levelNo, level] : Context::levelsModel().levels())
            if (built++ < BOARDS_BUILT)
                buildBoard(levelNo);
    });
    FuzzGame::settle(1);
}

/// The bytes arrive as the answer to an init call, which the start-up then has to get over.
void fuzzInitAnswer(BytesView bytes) {
    FuzzGame::instance().answerNextInit(Bytes(bytes));
    FuzzGame::guard([] { Context::loadController().loadInitEndpoint(); });
    FuzzGame::settle(1);
}

} // namespace lumbrook::fuzz
