#include "single/view/game/assistance/AttemptMode.h"

#include "core/managers/StorageManager.h"
#include "core/utils/MathUtil.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/GameModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/vos/LevelVO.h"

#include <algorithm>
#include <cmath>

namespace lumbrook {

namespace {

constexpr const char* SEGMENTS = "RIG_SYSTEM_SEGMENTS";
constexpr const char* FIRST_TIMES = "levelInitialAttemptTimestamps";
constexpr const char* LAST_TIMES = "levelLastAttemptTimestamps";
constexpr double MILLIS_PER_SECOND = 1000;
constexpr double SECONDS_PER_HOUR = 3600;
constexpr int PERCENT = 100;

bool holds(const std::vector<double>& range, double value) {
    return range.size() >= 2 && value >= range[0] && value <= range[1];
}

bool reaches(double value, std::optional<double> threshold) {
    return threshold && value >= *threshold;
}

int drawPercent() {
    return MathUtil::randomInt(1, PERCENT);
}

bool isStuck(const RigSegment::EasyMode& rule, const AttemptHistory& history) {
    const auto hasWaited = [](double seconds, std::optional<double> hours) {
        return hours && seconds >= SECONDS_PER_HOUR * *hours;
    };
    const bool hasPaused = hasWaited(history.secondsSinceLast, rule.hoursAfterLastAttempt);
    const bool hasTriedLong = hasWaited(history.secondsSinceFirst, rule.hoursAfterFirstAttempt);
    return (hasPaused && reaches(history.closeFailures, rule.closeAttempts)) ||
           (hasPaused && hasTriedLong && reaches(history.failures, rule.failedAttempts2)) ||
           reaches(history.failures, rule.failedAttempts);
}

bool drawsEasy(const RigSegment::EasyMode& rule, const AttemptHistory& history) {
    return std::ranges::any_of(rule.attempts, [&](const RigSegment::EasyChance& entry) {
        return holds(entry.range, history.sessionAttempts) && drawPercent() <= entry.easyModeChance * PERCENT;
    });
}

/// One draw is made whenever the segment has rules for rigging, before any of them is looked at.
bool drawsRigged(const RigSegment& segment, const AttemptHistory& history) {
    if (segment.attempts.empty())
        return false;
    const int drawn = drawPercent();
    // The counts as they stand, a server's below 0 too: only a count of 0 gives no ratio.
    const bool hasRatio = history.failures != 0 && history.closeFailures != 0;
    const double closeRatio = hasRatio ? 1.0 * history.closeFailures / history.failures : 0;
    const auto entry = std::ranges::find_if(segment.attempts, [&](const RigSegment::RigChance& each) {
        return holds(each.range, history.failures + 1) && holds(each.closeChance, closeRatio);
    });
    return entry != segment.attempts.end() && drawn <= entry->rigChance * PERCENT;
}

/// Whole seconds between two times of the assistance's clock.
double secondsBetween(double earlier, double later) {
    return std::trunc((later - earlier) / MILLIS_PER_SECOND);
}

/// The last code serves all later attempts.
std::string_view codeAfter(int failures, std::string_view codes) {
    for (; failures > 0 && codes.find(',') != codes.npos; --failures)
        codes.remove_prefix(codes.find(',') + 1);
    return codes.substr(0, codes.find(','));
}

/// The quest being played, with the key of its configuration. No model for any other kind of level.
std::pair<const SeededQuestModel*, const char*> currentQuest() {
    switch (Context::gameModel().isQuest ? Context::gameModel().questType : 0) {
    case GameModel::QUEST_DAILY:
        return {&Context::dailyQuestModel(), "DAILY_QUESTS"};
    case GameModel::QUEST_TREASURE_HUNT:
        return {&Context::treasureHuntModel(), "TREASURE_HUNT"};
    case GameModel::QUEST_TREASURE_CLIMB:
        return {&Context::treasureClimbModel(), "TREASURE_CLIMB"};
    default:
        return {nullptr, ""};
    }
}

/// The counters that the rules go by: the quest's own where its configuration has rules of its own, else the
/// player's record of the level.
void countAttempts(int levelNo, AttemptHistory& history) {
    const auto [quest, questKey] = currentQuest();
    if (Context::config()[questKey][SEGMENTS]) {
        history.failures = quest->getFailedAttempts(levelNo);
        history.closeFailures = quest->getCloseToWinAttempts(levelNo);
        history.sessionAttempts = quest->getSessionAttempts(levelNo);
    } else {
        history.failures = Context::userModel().user()->levelFails.at(levelNo);
        history.closeFailures = Context::userModel().user()->fuuuFactor.at(levelNo);
        history.sessionAttempts = Context::gameModel().totalSessionAttempts(levelNo);
    }
}

/// Finds the rules for a level.
RigSegment findSegment(int levelNo) {
    const Value& config = Context::config();
    const auto [quest, questKey] = currentQuest();
    Value segments = config[questKey][SEGMENTS];
    if (!segments) {
        const Value& forNonBuyers = config["RIG_SYSTEM_SEGMENTS_NON_BUYERS"];
        segments = SetupMap::IS_BUYER || !forNonBuyers ? config[SEGMENTS] : forNonBuyers;
    }

    const int key = quest ? quest->currentQuest() : Context::gameModel().isQuest ? 1 : levelNo;
    for (const RigSegment& segment : fromValue<std::vector<RigSegment>>(segments)) {
        if (holds(segment.levelsRange, key))
            return segment;
    }
    return {};
}

} // namespace

AttemptMode AttemptMode::choose(const LevelVO& level, bool isForcedEasy) {
    LevelRecords& records = *Context::userModel().user();
    for (PerLevel* counter : {&records.levelFails, &records.fuuuFactor, &records.levelWins}) {
        if (!counter->has(level.number))
            counter->set(level.number, 0);
    }
    if (!level.enableRig)
        return {};
    // The counters go with every verdict, for the developer's overlay.
    AttemptHistory history;
    countAttempts(level.number, history);
    const auto withHistory = [&](AttemptMode mode) {
        mode.history = history;
        return mode;
    };
    const AttemptMode forced{Help::Easy, "api easy on"};
    if (!Context::gameModel().isQuest && Context::userModel().getBestScore(level.number) != 0)
        return withHistory(isForcedEasy ? forced : drawForReplay(Context::config()));

    const double now = Context::profileModel().serverTime + Context::profileModel().elapsedTime() * MILLIS_PER_SECOND;
    const std::string key = std::to_string(level.number);
    Value& record = Context::storageManager().userData();
    for (const char* times : {FIRST_TIMES, LAST_TIMES})
        record.edit(times).editMembers(); // Made empty when missing.
    const Value first = record[FIRST_TIMES][key];
    const Value last = record[LAST_TIMES][key];
    if (!first)
        record.edit(FIRST_TIMES).set(key, now);
    history.secondsSinceLast = last ? secondsBetween(last.toNumber(), now) : 0;
    history.secondsSinceFirst = last && first ? secondsBetween(first.toNumber(), now) : 0;
    if (isForcedEasy)
        return withHistory(forced);

    const RigSegment segment = findSegment(level.number);
    const AttemptMode mode = draw(segment, SetupMap::IS_BUYER ? level.rigSettingsBuyer : level.rigSettings, history);
    // A stuck player's pause keeps counting until they win.
    if (!mode.isStuck)
        record.edit(LAST_TIMES).set(key, now);
    return mode;
}

// The chance of a rigged replay comes on top of the easy one, and only where the easy one is given.
AttemptMode AttemptMode::drawForReplay(const Value& config) {
    const Value& easyChance = config["PASSED_LEVEL_EASY_CHANCE"];
    if (easyChance.isNone())
        return {};
    const int drawn = drawPercent();
    if (drawn <= easyChance.toNumber())
        return {Help::Easy, "easy"};
    if (drawn <= easyChance.toNumber() + config["PASSED_LEVEL_RIG_CHANCE"].toNumber())
        return {Help::Rigged, "rigged"};
    return {};
}

AttemptMode AttemptMode::draw(const RigSegment& segment, std::string_view codes, const AttemptHistory& history) {
    // The draws are made in this order whatever they decide: the easy walk, then the rigged draw.
    const bool isStuck = lumbrook::isStuck(segment.easyMode, history);
    const bool isEasy = isStuck && drawsEasy(segment.easyMode, history);
    const bool isRigged = drawsRigged(segment, history);
    if (isStuck) {
        return isEasy ? AttemptMode{Help::Easy, "easy [easy]", true, history}
                      : AttemptMode{Help::Rigged, "rigged [easy]", true, history};
    }
    // The level's own code overrides the draw.
    const std::string_view code = codeAfter(history.failures, codes);
    if (code == "e")
        return {Help::Easy, "easy [forced]", false, history};
    if (code == "r")
        return {Help::Rigged, "rigged [forced]", false, history};
    if (code == "nr")
        return {Help::None, "unrigged [forced]", false, history};
    if (isRigged)
        return {Help::Rigged, "rigged [normal]", false, history};
    return {.history = history};
}

} // namespace lumbrook
