/*
 * Keeps the player's results per level, experience points and tutorials seen, and pays the prizes
 * that new results earn. saveUserData compares a result with the stored one, pays for added stars
 * and, on a new win, passes the score to addExperience, which handles a rise in experience level.
 * describe turns the stored levels into parallel lists, and merge joins a guest's progress to an
 * account's. They rely on levels having no gaps, which Progress::level keeps by filling up to the
 * number asked for.
 */
#include "standin/server/features/Progress.h"

#include "standin/server/Features.h"
#include "standin/server/Rewards.h"
#include "standin/server/features/Account.h"
#include "standin/server/features/Lives.h"

#include <charconv>

namespace lumbrook::standin {

namespace {

// Also bounds how far one call can make the list of levels grow.
constexpr int MAX_LEVEL = 20'000;
constexpr int MAX_STARS = 3;
constexpr int SCORE_PER_POINT = 10;

// The columns of EXPERIENCE_LEVELS.
enum ExperienceColumn { THRESHOLD, CASH_AWARD, COINS_AWARD };

// Counts up while the points reach the row's threshold: with 100 in row 1 and 250 in row 2, 99
// points are level 1 and 100 are level 2. Row 0 is not read.
int experienceLevel(const Player& player, int points) {
    const Value& table = player.content().data("EXPERIENCE_LEVELS");
    int level = 1;
    while (table[level] && points >= table[level][THRESHOLD].toNumber())
        ++level;
    return level;
}

void addExperience(Player& player, int score) {
    int& points = player.state<Progress>().points;
    const int oldLevel = experienceLevel(player, points);
    // Whole division drops the rest: a score of 1234 adds 123 points. The level is taken before
    // and after this to see whether it rose.
    alterCount(points, score / SCORE_PER_POINT);
    const int newLevel = experienceLevel(player, points);
    if (newLevel == oldLevel)
        return;

    const Value& row = player.content().data("EXPERIENCE_LEVELS")[newLevel];
    // The refill of a new level is free. This finds a charge only if buyLives came first and no
    // life was spent since.
    refundRefill(player);
    refillLives(player);
    alterCash(player, row[CASH_AWARD].toInt());
    alterCoins(player, row[COINS_AWARD].toInt());
}

void saveUserData(Player& player, const Params& params) {
    const int score = params.whole("score");
    const int stars = params.whole("stars", 0, MAX_STARS);
    const int wins = params.whole("wins");
    // A reference into the list of levels: nothing may make that list grow before the result is
    // written below.
    LevelResult& best = player.state<Progress>().level(params.whole("levelNo", 1, MAX_LEVEL));

    if (stars > best.stars)
        alterCoins(player, player.content().config("STARS_PRIZE")[stars - best.stars - 1].toInt());
    // The count of wins tells a new win from one whose batch arrives a second time.
    if (wins > best.wins)
        addExperience(player, score);
    // Score, stars and wins never fall, while fails and close calls take the reported value, even
    // a lower one.
    best = {.score = std::max(best.score, score),
            .stars = std::max(best.stars, stars),
            .fails = params.whole("fails"),
            .closeCalls = params.whole("fuuu"),
            .wins = std::max(best.wins, wins)};
}

void describe(Player& player, Value& answer) {
    const Progress& progress = player.state<Progress>();
    answer.set("firstRun", progress.maxCompletedLevel() == 0);
    answer.set("tutorials", toValue(progress.tutorials));

    Value& user = answer.edit("userData");
    user.set("points", progress.points);
    user.set("xpLevel", experienceLevel(player, progress.points));

    // No level is left out: the game's start-up reads the position in "levelStars" as the level.
    const auto column = [&](std::string_view name, int LevelResult::*field) {
        Value::List& entries = user.edit(name).editItems();
        for (const LevelResult& level : progress.levels)
            entries.emplace_back(level.*field);
    };
    column("highScores", &LevelResult::score);
    column("levelStars", &LevelResult::stars);
    column("levelFails", &LevelResult::fails);
    column("fuuuFactor", &LevelResult::closeCalls);
    column("levelWins", &LevelResult::wins);
    Value::List& levelNums = user.edit("levelNums").editItems();
    // Numbers the entries from 1, so three levels give 1, 2, 3.
    while (levelNums.size() < progress.levels.size())
        levelNums.emplace_back(levelNums.size() + 1);
}

// Takes the higher value field by field, so a level can end up with the score of one side and the
// stars of the other. Points are not added together. Account levels beyond the guest's last stay
// as they are.
void merge(Progress& account, const Progress& guest) {
    int levelNo = 0;
    for (const LevelResult& theirs : guest.levels) {
        LevelResult& ours = account.level(++levelNo);
        ours = {.score = std::max(ours.score, theirs.score),
                .stars = std::max(ours.stars, theirs.stars),
                .fails = std::max(ours.fails, theirs.fails),
                .closeCalls = std::max(ours.closeCalls, theirs.closeCalls),
                .wins = std::max(ours.wins, theirs.wins)};
    }
    account.points = std::max(account.points, guest.points);
    account.tutorials.insert(guest.tutorials.begin(), guest.tutorials.end());
}

/// 3 for "level3_2_swap"; 0 for a tutorial that belongs to no level.
int levelOfTutorial(std::string_view id) {
    constexpr std::string_view PREFIX = "level";
    int levelNo = 0;
    // The parse stops at the first character that is no digit, and leaves the 0 in place when
    // there is none to read.
    if (id.starts_with(PREFIX))
        std::from_chars(id.data() + PREFIX.size(), id.data() + id.size(), levelNo);
    return levelNo;
}

} // namespace

// Needs a number of at least 1. Growing the list invalidates references that were handed out
// earlier.
LevelResult& Progress::level(int levelNo) {
    if (std::ssize(levels) < levelNo)
        levels.resize(levelNo);
    return levels[levelNo - 1];
}

int Progress::maxCompletedLevel() const {
    // Searches from the end, so gaps before the last won level do not matter: stars of 2, 0, 1, 0
    // give 3. With no stars the search ends at rend() and the result is 0.
    const auto last = std::find_if(levels.rbegin(), levels.rend(), [](const auto& level) { return level.stars > 0; });
    return static_cast<int>(levels.rend() - last);
}

void seedProgress(Player& player, int levelsWon) {
    Progress& progress = player.state<Progress>();
    // Replaces all earlier results, while the tutorials below are added to those already seen.
    progress.levels.assign(std::clamp(levelsWon, 0, MAX_LEVEL), {.score = 5000, .stars = 2, .wins = 1});
    for (const Value& row : player.content().data("TUTORIALS").items()) {
        const std::string id = row["id"].toText();
        if (const int levelNo = levelOfTutorial(id); levelNo >= 1 && levelNo <= levelsWon)
            progress.tutorials[id] = true;
    }
}

void addProgress(Features& features) {
    features.onInit(describe);
    features.onMerge(merge);
    features.on("single/saveUserData", saveUserData);
    features.on("setTutorialStep", [](Player& player, const Params& params) {
        player.state<Progress>().tutorials[params.text("tutorialStep")] = true;
    });
}

} // namespace lumbrook::standin
