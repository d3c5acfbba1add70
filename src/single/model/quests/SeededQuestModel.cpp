#include "single/model/quests/SeededQuestModel.h"

#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/utils/MathUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SeededRandom.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/events/ProfileEvent.h"
#include "single/model/LevelsModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/QuestOverData.h"
#include "single/view/GameApp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lumbrook {

namespace {

constexpr int ENTRY_LEVEL_PART = 10000; // The seed's last four digits hold the entry level.
constexpr int MAX_RANDOM_PART = 9999;
constexpr std::size_t ENTRY_LEVEL_DIGITS = 4;
constexpr std::array<const char*, 3> CATEGORIES = {"easy", "medium", "hard"};
constexpr std::size_t HISTORY_FAILURES = 2; // An entry is [step, _, failures, _].

int entryLevel() {
    return std::max(1, Context::userModel().maxCompletedLevel());
}

/// A whole number that the server sent, or none when it sent something else.
std::optional<int> wholeNumber(const Value& value) {
    const double number = value.toNumber();
    if (!value.isNumber() || !std::isfinite(number) || number != std::floor(number) ||
        std::abs(number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

/// The first band that holds the level. Where the bands leave a gap, the nearest one below it, so that a faulty
/// configuration still gives levels.
const Value* findBand(const Value& bands, int level) {
    const Value* below = nullptr;
    for (const Value& band : bands.items()) {
        const Value& range = band["range"];
        if (range[0].toInt() <= level && level <= range[1].toInt())
            return &band;
        if (range[0].toInt() <= level)
            below = &band;
    }
    if (below || bands.items().empty())
        return below;
    return &bands.items().front();
}

using Pools = std::array<std::vector<int>, CATEGORIES.size()>;

/// Copies of the pools, without the levels that this game data does not have.
Pools copyPools(const Value& levelPool) {
    Pools pools;
    for (std::size_t category = 0; category < CATEGORIES.size(); ++category) {
        for (const Value& level : levelPool[CATEGORIES[category]].items()) {
            if (const auto number = wholeNumber(level); number && Context::levelsModel().getLevel(*number))
                pools[category].push_back(*number);
            else
                logWarning("A quest pool names level {}, which does not exist", level.toText());
        }
    }
    return pools;
}

/// The category that the row's weights draw. One that has run out gives way to the next that has levels left.
std::optional<std::size_t> drawCategory(const Value& row, const Pools& pools, SeededRandom& random) {
    std::vector<std::size_t> bag;
    for (std::size_t category = 0; category < CATEGORIES.size(); ++category)
        bag.insert(bag.end(), static_cast<std::size_t>(std::max(0, row[category].toInt())), category);
    std::size_t drawn = bag.empty() ? 0 : bag[random.integer(0, static_cast<int>(bag.size()) - 1)];
    for (std::size_t tried = 0; tried < pools.size(); ++tried, drawn = (drawn + 1) % pools.size()) {
        if (!pools[drawn].empty())
            return drawn;
    }
    return std::nullopt;
}

} // namespace

int SeededQuestModel::secondsOfDays(const Value& days) {
    const double seconds = std::trunc(days.toNumber() * SECONDS_PER_DAY);
    if (std::isnan(seconds))
        return 0;
    return static_cast<int>(
        std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const Value& SeededQuestModel::config() const {
    return Context::config()[_shape.configKey];
}

int SeededQuestModel::runLength() const {
    const int length = _runLength ? *_runLength : config()["cooldownTimer"].toInt();
    // A negative length would end a run the moment it starts; like 0 it leaves the default.
    return length > 0 ? length : _shape.defaultRunLength;
}

bool SeededQuestModel::isFeatureEnabled() const {
    const Value& section = config();
    return section.isObject() && section["enabled"].toBool() && !manualDisable && !SetupMap::FIRST_SESSION &&
           _currentQuest <= _shape.questsMax && Context::userModel().maxCompletedLevel() >= section["minLevel"].toInt();
}

// Loading.

void SeededQuestModel::loadData(const Value& data) {
    clearRun();
    if (config().isNone())
        return;
    manualDisable = false;
    _currentReward = getReward(1);
    if (data.isObject()) {
        if (data["seed"].toInt() != 0)
            SetupMap::FIRST_SESSION = false;
        // Days, which may have a fraction; any duration the record names replaces the configured length.
        if (data.has("duration"))
            _runLength = secondsOfDays(data["duration"]);
    }
    if (!isFeatureEnabled())
        return;

    // A run started here is held to the same test as one that the server names, and taken the same way.
    const std::optional<Value> started = startIfDue(data);
    const Value& record = started ? *started : data;
    if (!takeRun(record)) {
        manualDisable = true;
        return;
    }
    endAfter(record["cooldownTimer"].toInt());
    generateLevels();
    listenToClock();
    fillCounters(record["questHistory"]);
}

void SeededQuestModel::clearRun() {
    _levels.clear();
    _currentQuest = 0;
    stopListening();
}

std::optional<Value> SeededQuestModel::startIfDue(const Value& record) {
    const bool isDue = record.has("cooldownTimer") && record.has("nextCooldownTimer") &&
                       record["cooldownTimer"].toNumber() == 0 && record["nextCooldownTimer"].toNumber() <= 0;
    if (!isDue)
        return std::nullopt;
    const int seed = generateSeed();
    _introDisplayed = false;
    sendStart(seed, runLength());
    return Value::object(
        {{"seed", seed}, {"currentQuest", 1}, {"cooldownTimer", runLength()}, {"questHistory", newHistory()}});
}

bool SeededQuestModel::takeRun(const Value& record) {
    // A seed is no run only when it is absent, 0 or not a number; any other is read as a whole number.
    const bool hasSeed = !std::isnan(record["seed"].toNumber()) && record["seed"].toInt() != 0;
    // The step is read as a whole number, so that one sent as a numeric text counts; what reads as 0 (none, or a
    // text that is no number) is no run. A step before the first or past the one after the last is refused as well:
    // it names no step of the run, and would show a step without a level or pay the run's end again.
    const int step = record["currentQuest"].toInt();
    if (!hasSeed || step < 1 || step > _shape.questsMax + 1) {
        // Between two runs the server names neither, which is no fault.
        if (record.has("seed") || record.has("currentQuest"))
            logWarning("{}: the server's run (seed {}, step {}) is unsound", _shape.configKey, record["seed"].toText(),
                       record["currentQuest"].toText());
        return false;
    }
    _seed = record["seed"].toInt();
    _currentQuest = step;
    return true;
}

void SeededQuestModel::setCurrentQuest(int step) {
    _currentQuest = std::clamp(step, 1, _shape.questsMax + 1);
}

Value SeededQuestModel::newHistory() {
    return Value::list({Value::list({1, 0, 0, 0})});
}

int SeededQuestModel::generateSeed() const {
    const int mapDigit = _shape.mapCount > 0 ? MathUtil::randomInt(1, _shape.mapCount) : 0;
    const int randomPart = MathUtil::randomInt(0, MAX_RANDOM_PART);
    const std::string text = (mapDigit > 0 ? std::to_string(mapDigit) : "") + std::to_string(randomPart);
    return std::stoi(text) * ENTRY_LEVEL_PART + std::min(entryLevel(), MAX_RANDOM_PART);
}

// Read from the seed's decimal text, its last four characters.
int SeededQuestModel::entryLevelOf(int seed) {
    const std::string text = std::to_string(seed);
    return std::stoi(text.substr(text.size() > ENTRY_LEVEL_DIGITS ? text.size() - ENTRY_LEVEL_DIGITS : 0));
}

// Levels.

void SeededQuestModel::generateLevels() {
    const Value& section = config();
    Pools pools = copyPools(section["levelPool"]);
    SeededRandom random(static_cast<std::uint64_t>(_seed));
    const Value* band = findBand(section["difficultyProbability"], entryLevel());

    _levels.assign(static_cast<std::size_t>(_shape.questsMax), 0);
    for (int step = 1; step <= _shape.questsMax; ++step) {
        const int rowNumber = (step - 1) / _shape.stepsPerRow + 1;
        const Value& row = band ? (*band)[_shape.rowKey + std::to_string(rowNumber)] : Value::list();
        const auto category = drawCategory(row, pools, random);
        if (!category) {
            logWarning("{}: the pools ran out at step {}", _shape.configKey, step);
            break;
        }
        std::vector<int>& pool = pools[*category];
        const auto drawn = pool.begin() + random.integer(0, static_cast<int>(pool.size()) - 1);
        _levels[step - 1] = *drawn;
        pool.erase(drawn);
    }
    for (auto& [level, counters] : _counters)
        counters.failed = counters.closeToWin = 0;
}

int SeededQuestModel::getQuestLevel(int step) const {
    return step >= 1 && step <= static_cast<int>(_levels.size()) ? _levels[step - 1] : 0;
}

// Attempts.

void SeededQuestModel::fillCounters(const Value& history) {
    _counters.clear();
    for (const Value& entry : history.items()) {
        if (entry.size() <= HISTORY_FAILURES)
            continue;
        // A step may come as a numeric text; a fraction names no step.
        const int level = getQuestLevel(wholeNumber(Value(entry[0].toNumber())).value_or(0));
        if (level == 0)
            continue;
        const int failures = entry[HISTORY_FAILURES].toInt();
        _counters[level].failed = _counters[level].closeToWin = failures;
    }
}

void SeededQuestModel::countAttempt() {
    if (const int level = currentQuestLevel())
        ++_counters[level].session;
}

void SeededQuestModel::registerQuestAttempt() {
    countAttempt();
    _isQuestActive = true;
}

void SeededQuestModel::unregisterQuestAttempt() {
    const auto found = _counters.find(currentQuestLevel());
    if (found != _counters.end() && found->second.session > 0)
        --found->second.session;
}

void SeededQuestModel::saveQuestFailure(bool fuuu) {
    if (const int level = currentQuestLevel()) {
        Counters& counters = _counters[level];
        ++counters.failed;
        if (fuuu)
            ++counters.closeToWin;
    }
    sendFailure(_currentQuest, fuuu);
}

const SeededQuestModel::Counters* SeededQuestModel::countersOf(int level) const {
    const auto found = _counters.find(level);
    return found == _counters.end() ? nullptr : &found->second;
}

int SeededQuestModel::getFailedAttempts(int level) const {
    const Counters* counters = countersOf(level);
    return counters ? counters->failed : 0;
}

int SeededQuestModel::getCloseToWinAttempts(int level) const {
    const Counters* counters = countersOf(level);
    return counters ? counters->closeToWin : 0;
}

int SeededQuestModel::getSessionAttempts(int level) const {
    const Counters* counters = countersOf(level);
    return counters ? counters->session : 0;
}

QuestDetails SeededQuestModel::getQuestDetails(int step) const {
    return {.event_type = _shape.eventType, .enter_level = entryLevelOf(_seed), .event_step = step};
}

QuestReward SeededQuestModel::getReward(int) const {
    const Value& first = config()["rewards"][0];
    return {first["id"].toInt(), QuestRewards::parseRewards(first["reward"])};
}

// Time.

void SeededQuestModel::endAfter(int seconds) {
    _cooldown = Context::profileModel().elapsedTime() + seconds;
}

int SeededQuestModel::timeLeft() const {
    return _cooldown - Context::profileModel().elapsedTime();
}

std::string SeededQuestModel::getTimeLeft(bool) const {
    return StringUtil::formatTime(std::max(0, timeLeft()), StringUtil::HH_MM_SS_FORMAT);
}

void SeededQuestModel::listenToClock() {
    Context::dispatcher().on(ProfileEvent::TICK, this, &SeededQuestModel::handleTick);
}

void SeededQuestModel::stopListening() {
    Context::dispatcher().off(ProfileEvent::TICK, this);
}

bool SeededQuestModel::isTimeUpDue(std::string_view ownScreen) const {
    const std::string& screen = Context::screensManager().currentScreenName();
    const bool isOnItsScreen = screen == ownScreen || screen == GameApp::MAP_SCREEN;
    return timeLeft() <= 0 && isOnItsScreen && !isFeatureFinished() && !isQuestActive() &&
           Context::popUpManager().panelsNo() == 0;
}

void SeededQuestModel::endRun(int questType) {
    _cooldown = -1;
    stopListening();
    onRunEnded();
    if (!std::exchange(_endAlertDisplayed, true))
        openAlert(OpenAlertEvent::QUEST_OVER_ALERT, QuestOverData{.questType = questType, .timeUp = true});
}

void SeededQuestModel::saveQuestProgress() {
    const int step = currentQuest();
    // Outside the run (none loaded, or the last step won) there is no step to win: reporting one would pay the final
    // reward again.
    if (step < 1 || step > questsMax())
        return;
    sendProgress(step, claimOfStep(step));
    setCurrentQuest(step + 1);
}

std::optional<RewardsObject> SeededQuestModel::claimOfStep(int step) const {
    if (step != questsMax())
        return std::nullopt;
    return QuestRewards::claimRewardsObject(currentReward().reward);
}

} // namespace lumbrook
