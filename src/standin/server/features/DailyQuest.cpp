#include "standin/server/Deadline.h"
#include "standin/server/Features.h"
#include "standin/server/Rewards.h"

namespace lumbrook::standin {

namespace {

constexpr int QUESTS_MAX = 25;
constexpr std::int64_t MILLIS_PER_DAY = 86'400'000;
constexpr double MILLIS_PER_HOUR = 3'600'000;
constexpr double LARGEST_OFFSET_HOURS = 14;
constexpr std::int64_t LATE_WIN_MILLIS = 3'600'000;
enum HistoryColumn { STEP = 0, ATTEMPTS = 1, FAILURES = 2, CLOSE_FAILURES = 3 };

/// One run of the daily quest: a level a day, for 25 days. The game draws the levels from the seed; this keeps where
/// the player is, the failures of each step and the player's days.
struct DailyQuest {
    static constexpr const char* NAME = "dailyQuest";

    std::optional<int> seed; // None until the game starts a run, which it does after the first session.
    int currentQuest = 1;
    bool isActive = true; // Today's step can still be played.
    int missedQuests = 0; // Days missed in this run.
    int questDelta = 0;   // Of those, the ones that the game has not been told of.
    double gmtOffset = 0; // The player's time zone, in hours east of UTC.
    Deadline dayEnds;     // The player's next midnight.
    std::vector<std::vector<int>> questHistory;
    RECORD_FIELDS(seed, currentQuest, isActive, missedQuests, questDelta, gmtOffset, dayEnds, questHistory)

    bool isRunning() const { return seed && currentQuest + missedQuests <= QUESTS_MAX; }
};

Deadline nextMidnight(std::int64_t now, double gmtOffset) {
    const auto local = now + static_cast<std::int64_t>(gmtOffset * MILLIS_PER_HOUR);
    const std::int64_t day = local >= 0 ? local / MILLIS_PER_DAY : (local - MILLIS_PER_DAY + 1) / MILLIS_PER_DAY;
    return {now + ((day + 1) * MILLIS_PER_DAY - local)};
}

double readOffset(const Params& params) {
    const double hours = params["gmtOffset"].toNumber();
    if (!params["gmtOffset"].isNumber() || std::abs(hours) > LARGEST_OFFSET_HOURS)
        throw Refusal("gmtOffset must be a number of hours from -14 to 14");
    return hours;
}

/// Each midnight that passed with the step still open is a missed day.
void passDays(DailyQuest& quest, std::int64_t now) {
    if (!quest.seed || !quest.dayEnds.isOver(now))
        return;
    int missed = static_cast<int>(std::min<std::int64_t>((now - quest.dayEnds.at) / MILLIS_PER_DAY, QUESTS_MAX));
    if (quest.isActive)
        ++missed;
    quest.missedQuests = std::min(quest.missedQuests + missed, QUESTS_MAX);
    quest.questDelta = std::min(quest.questDelta + missed, QUESTS_MAX);
    quest.isActive = true;
    quest.dayEnds = nextMidnight(now, quest.gmtOffset);
}

std::vector<int>& historyOf(DailyQuest& quest, int step) {
    for (std::vector<int>& entry : quest.questHistory) {
        if (entry.size() > CLOSE_FAILURES && entry[STEP] == step)
            return entry;
    }
    return quest.questHistory.emplace_back(std::vector<int>{step, 0, 0, 0});
}

/// Moves on after a step that was won or bought. A call for another step is one that came before, or again.
bool advance(DailyQuest& quest, int step) {
    const bool isCurrent = quest.isActive && quest.isRunning() && step == quest.currentQuest;
    if (isCurrent && ++quest.currentQuest <= QUESTS_MAX)
        historyOf(quest, quest.currentQuest);
    return isCurrent;
}

Value startDailyQuest(Player& player, const Params& params) {
    const int seed = params.whole("seed", 1, Params::LARGEST * 2);
    DailyQuest& quest = player.state<DailyQuest>();
    quest.gmtOffset = readOffset(params);
    if (quest.seed != seed) {
        quest = {.seed = seed, .gmtOffset = quest.gmtOffset, .questHistory = {{1, 0, 0, 0}}};
        quest.dayEnds = nextMidnight(player.now(), quest.gmtOffset);
    }
    return Value::object({{"cooldownTimer", quest.dayEnds.secondsLeft(player.now())}});
}

void completeDailyQuest(Player& player, const Params& params) {
    DailyQuest& quest = player.state<DailyQuest>();
    const int step = params.whole("questId", 1, QUESTS_MAX);
    quest.gmtOffset = readOffset(params);
    // The game holds back its midnight while a level is played, so a win that comes soon after it counts for the day
    // that the level began on.
    const bool isLateWin = quest.dayEnds.isOver(player.now()) && player.now() - quest.dayEnds.at < LATE_WIN_MILLIS;
    if (!isLateWin)
        passDays(quest, player.now());
    if (advance(quest, step)) {
        grantRewards(player, params["rewards"]);
        quest.isActive = false;
    }
    passDays(quest, player.now());
}

void failDailyQuest(Player& player, const Params& params) {
    DailyQuest& quest = player.state<DailyQuest>();
    quest.gmtOffset = readOffset(params);
    const int step = params.whole("questId", 1, QUESTS_MAX);
    passDays(quest, player.now());
    if (quest.seed && step == quest.currentQuest) {
        std::vector<int>& entry = historyOf(quest, step);
        ++entry[FAILURES];
        if (params["isCloseAttempt"].toBool())
            ++entry[CLOSE_FAILURES];
    }
}

/// The coins were taken by a call of their own.
void skipDailyQuest(Player& player, const Params& params) {
    DailyQuest& quest = player.state<DailyQuest>();
    const int step = params.whole("questId", 1, QUESTS_MAX);
    passDays(quest, player.now());
    if (advance(quest, step)) {
        grantRewards(player, params["rewards"]);
        quest.missedQuests = std::max(0, quest.missedQuests - 1);
    }
}

/// Only a closed day can be opened, so a call that arrives again finds the day open and changes nothing.
void skipWaiting(Player& player) {
    DailyQuest& quest = player.state<DailyQuest>();
    passDays(quest, player.now());
    if (quest.seed && !quest.isActive) {
        quest.isActive = true;
        quest.missedQuests = std::max(0, quest.missedQuests - 1);
    }
}

/// A new player has no run, which keeps the quest away from the first session.
void describe(Player& player, Value& answer) {
    DailyQuest& quest = player.state<DailyQuest>();
    if (!quest.seed)
        return;
    passDays(quest, player.now());
    Value history = Value::list();
    for (const std::vector<int>& entry : quest.questHistory)
        history.push(toValue(entry));
    answer.set("dailyQuest", Value::object({{"isActive", quest.isActive},
                                            {"seed", *quest.seed},
                                            {"currentQuest", quest.currentQuest},
                                            {"questHistory", history},
                                            {"questDelta", quest.questDelta},
                                            {"missedQuests", quest.missedQuests},
                                            {"cooldownTimer", quest.dayEnds.secondsLeft(player.now())}}));
    quest.questDelta = 0;
}

/// The run that has come further goes on.
void merge(DailyQuest& account, const DailyQuest& guest) {
    if (!account.seed || (guest.seed && guest.currentQuest > account.currentQuest))
        account = guest;
}

} // namespace

void addDailyQuest(Features& features) {
    features.onInit(describe);
    features.onMerge(merge);
    features.on("startDailyQuest", startDailyQuest);
    features.on("completeDailyQuest", completeDailyQuest);
    features.on("failDailyQuest", failDailyQuest);
    features.on("skipDailyQuest", skipDailyQuest);
    features.on("noWaitDailyQuest", skipWaiting);
}

} // namespace lumbrook::standin
