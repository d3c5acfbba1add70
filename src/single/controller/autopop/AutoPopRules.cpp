/*
 * Decides whether an automatic pop-up may show now. A server rule is read by key and must name at
 * least one kind of trigger; the launch, the games played or the level just finished then settles
 * whether it is due, and after that come the chance and the once-a-day limit. Launch turns are
 * marked in AutoPopController, daily turns in the stored user data.
 */
#include "single/controller/autopop/AutoPopRules.h"

#include "core/managers/StorageManager.h"
#include "core/utils/MathUtil.h"
#include "platform/runtime/Runtime.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"

#include <algorithm>

namespace lumbrook {

namespace {

bool takeDailyTurn(const std::string& key) {
    constexpr double DAY_MILLIS = 86'400'000;
    StorageManager& storage = Context::storageManager();
    const auto now = static_cast<double>(runtime().clock().wallMillis());
    // A key without a stamp reads as 0 and passes. The day is 24 hours since the last turn, not a
    // calendar day: a turn at 20:00 blocks the key until after 20:00 the next day.
    if (now - storage.userData()["autoPopTimeStamps"][key].numberOr(0) <= DAY_MILLIS)
        return false;
    storage.userData().edit("autoPopTimeStamps").set(key, now);
    storage.flushData();
    return true;
}

} // namespace

bool AutoPopRules::showAutoPopupPanel(const Value& rules, const std::string& key, int levelNo, bool fbLoginRequired) {
    if (!rules[key] || !Context::isOnline() || (fbLoginRequired && !Context::isFBConnected()))
        return false;
    AutoPopRule rule = fromValue<AutoPopRule>(rules[key]);
    // A list is there even when it is empty, but false, 0 or an empty text is as good as no list.
    if (const Value& levels = rules[key]["showAfterLevels"]; !levels.isList() && !levels)
        rule.showAfterLevels.reset();
    // A rule with nothing but showOncePerDay names no trigger and never passes.
    const bool hasKind = rule.showAtLaunch || rule.showAfterGames != 0 || rule.showAfterLevels ||
                         rule.showEveryLevels != 0 || rule.showChance != 0;
    if (!hasKind)
        return false;
    if (rule.showChance == 0)
        rule.showChance = 1;
    // The daily turn is taken last, so that a lost toss does not use it up. A launch turn is
    // already spent inside isDue.
    return isDue(rule, key, levelNo) && MathUtil::flipCoin(rule.showChance) &&
           (!rule.showOncePerDay || takeDailyTurn(key));
}

bool AutoPopRules::takeLaunchTurn(const std::string& key) {
    auto& marked = AutoPopController::launchTimeFlags;
    return marked && marked->insert(key).second;
}

bool AutoPopRules::isDue(const AutoPopRule& rule, const std::string& key, int levelNo) {
    const int maxLevel = Context::userModel().maxCompletedLevel();
    // The turn is taken before FIRST_RUN is looked at, so a first run marks the key too.
    if (rule.showAtLaunch)
        return takeLaunchTurn(key) && !SetupMap::FIRST_RUN;
    if (rule.showAfterGames != 0) {
        const std::int64_t games = Context::gameModel().gameSessionsCounter;
        // With showFirstAfter 2 and showAfterGames 3 this holds after games 2, 5 and 8. The lower
        // bound of 1 keeps a count of 0 from passing.
        return maxLevel >= rule.showAfterMaxLevel && games >= std::max(rule.showFirstAfter, 1) &&
               (games - rule.showFirstAfter) % rule.showAfterGames == 0;
    }
    // Only the player's highest completed level counts; replaying an earlier one does not bring
    // the pop-up back.
    if (rule.showAfterLevels)
        return levelNo == maxLevel && std::ranges::count(*rule.showAfterLevels, levelNo) > 0;
    if (rule.showEveryLevels != 0)
        return levelNo == maxLevel && levelNo % rule.showEveryLevels == 0;
    return true; // The chance alone decides.
}

} // namespace lumbrook
