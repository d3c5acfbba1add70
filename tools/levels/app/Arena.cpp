#include "app/Arena.h"

#include "compose/Curriculum.h"
#include "core/managers/MobileStorageManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Screen.h"
#include "drive/bot/Bot.h"
#include "drive/commands/Samples.h"
#include "measure/Forks.h"
#include "platform/data/Files.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/GameEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/vos/GameStartData.h"
#include "single/view/GameApp.h"

#include <unistd.h>

#include <bit>

namespace lumbrook::levels {

namespace {

// Every record is played as the level after the last: never tried before, and with no tutorial left to see.
constexpr int TRIAL_LEVEL = LAST_LEVEL + 1;
constexpr int SURVEY_SHOTS = 80;
constexpr int MOST_SKIPPED_DRAWS = 250'000;

enum RecordField { NUMBER = 0, SETTINGS = 3 };

int starsFor(int score) {
    return static_cast<int>(std::ranges::count_if(std::array{1, 2, 3}, [score](int star) {
        return score >= Context::levelsModel().getLevelThreshold(star, TRIAL_LEVEL);
    }));
}

} // namespace

void Arena::readyToFork() {
    // A copy has none of the threads, and one made while the users file's writer held its lock would wait on it for
    // ever.
    if (auto* storage = dynamic_cast<MobileStorageManager*>(&Context::storageManager()))
        storage->settle();
}

Arena::Arena(const std::filesystem::path& folder) : _folder(folder) {
    setLogLevel(LogLevel::Error);
    _driver.emplace(drive::Driver::Options{.launch = {.dataFolder = folder}, .player = LAST_LEVEL});
    drive::waitForScreen(*_driver);
    changeScreen(GameApp::GAME_SCREEN);
    drive::waitForScreen(*_driver);
    Context::popUpManager().closeAllPanels();
    Context::levelsModel().loadLevels(Value::list());
    // The server's threads are not copied.
    services().network->setCondition(Network::Condition::Down);
    _driver->step(FRAMES_PER_SECOND);
    readyToFork();
}

Arena::~Arena() {
    _driver.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

Outcome Arena::play(const Value& record, Trial trial) {
    using Packed = std::array<char, sizeof(Outcome)>;
    Packed packed{};
    const auto work = [&](int) {
        packed = std::bit_cast<Packed>(playHere(record, trial));
        return std::string(packed.begin(), packed.end());
    };
    readyToFork();
    runForked(1, 1, work, [&](int, const ForkResult& result) {
        if (!result.isOk)
            throw std::runtime_error(fmt::format("seed {}: {}", trial.seed, result.text));
        result.text.copy(packed.data(), packed.size());
    });
    return std::bit_cast<Outcome>(packed);
}

void Arena::begin(const Value& record, Trial trial) {
    Folder& data = services().files->data;
    data = Folder(_folder / std::to_string(getppid()));
    std::filesystem::create_directory(data.root());
    // Every copy inherits the same source of chance. The seed chooses where in its sequence the game starts.
    for (int draws = SeededRandom(trial.seed).integer(0, MOST_SKIPPED_DRAWS); draws > 0; --draws)
        runtime().random();

    Value::List fields = record.items();
    fields[NUMBER] = TRIAL_LEVEL;
    if (trial.kind == Trial::Kind::Survey)
        fields[SETTINGS].set("bubbles", SURVEY_SHOTS);
    Context::levelsModel().loadLevels(Value::List{Value(fields)});
    Context::screensManager().currentScreen()->show(GameStartData{TRIAL_LEVEL});
}

Outcome Arena::playHere(const Value& record, Trial trial) {
    begin(record, trial);
    GameModel& game = Context::gameModel();
    drive::Bot bot(*_driver);
    const auto isDecided = [&] { return game.checkTaskDone() || game.outOfMovesPanelShown; };

    // Creatures give and take shots, so what counts is how close the bot came to running out.
    int fewestSpare = SURVEY_SHOTS;
    while (game.started() && !isDecided()) {
        const int fired = bot.shotsFired();
        bot.playUntil([&] { return isDecided() || bot.shotsFired() > fired; });
        // The very last shot cannot be swapped.
        if (bot.shotsFired() > fired)
            fewestSpare = std::min(fewestSpare, game.bubblesLeft() - bot.hasSwapped());
    }
    if (!game.checkTaskDone())
        return {};

    const auto listener = make<Object>();
    if (trial.kind == Trial::Kind::Survey)
        Context::dispatcher().on(GameEvent::GRAND_FINALE, listener.get(), [&] { game.setBubblesLeft(0); });
    bot.playUntil([] { return false; });
    return {
        .isWon = true, .shotsNeeded = SURVEY_SHOTS - fewestSpare, .score = game.score, .stars = starsFor(game.score)};
}

} // namespace lumbrook::levels
