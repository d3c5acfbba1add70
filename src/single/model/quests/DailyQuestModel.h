#pragma once

#include "single/model/quests/SeededQuestModel.h"
#include "single/model/vos/RewardsObject.h"

namespace lumbrook {

/// A path of 25 levels, one a day. A win pays the step's reward and closes the day, and the next step opens at the
/// player's midnight. A day that ends with its step still open is missed and takes a step off the end of the path;
/// once the steps reached and the days missed pass 25, a new run begins. Coins buy a skip of the step or of the wait.
/// A daily quest level costs no life.
class DailyQuestModel : public SeededQuestModel {
public:
    static constexpr int QUESTS_MAX = 25;
    static constexpr int STEPS_PER_ROW = 5;

    DailyQuestModel();

    /// The server's {isActive, seed, currentQuest, questHistory, questDelta, missedQuests, cooldownTimer}, or none.
    void loadData(const Value& data) override;
    /// Starts a new run at step 1.
    void resetDailyQuest();

    /// The section is enabled, the levels are drawn, and the first session is over or the server sent a run.
    bool isDailyQuestFeatureEnabled() const;
    bool isFeatureEnabled() const override { return isDailyQuestFeatureEnabled(); }
    /// Today's step can be played.
    bool isLevelActive() const { return _isLevelActive; }
    /// The steps that this run can still reach.
    int questsLeft() const;
    int missedQuestsTotal() const { return _missedQuestsTotal; }
    /// Missed days that the player has not been told of.
    int missedQuests() const { return _missedQuests; }
    void setMissedQuests(int days) { _missedQuests = days; }
    /// 0 past the last step.
    int currentDailyQuestLevel() const { return currentQuestLevel(); }
    /// The configured reward of that step; empty without one.
    QuestReward getReward(int questId) const override;
    /// Won from steps and not yet spun on the slot machine. Kept in memory only.
    int freeSpins() const { return _freeSpins; }
    void setFreeSpins(int spins) { _freeSpins = spins; }
    /// The step moved on since the path last showed it.
    bool advancedByLevel() const { return _advancedByLevel; }
    void setAdvancedByLevel(bool advanced) { _advancedByLevel = advanced; }

    void registerQuestAttempt() override;
    /// The player left the level.
    void unregisterDailyQuestAttempt() { unregisterQuestAttempt(); }
    void saveQuestProgress() override;

    /// Buys today's step, once the player's coins are known to cover it. Nothing changes until the server answers.
    void skipLevel();
    /// Buys the wait for the next step, likewise.
    void skipWaiting();
    /// A skip was sent and its answer has not come yet. Another is refused meanwhile, since each answer is charged and
    /// moves on, while the server takes one skip only.
    bool isSkipPending() const { return _isSkipPending; }

    /// The coins that a skip costs: of the step, or of the wait.
    static int priceOf(std::string_view skip);
    /// Whole seconds from a moment to the next midnight of a time zone.
    static int secondsToMidnight(std::int64_t wallMillis, int utcOffsetMinutes);

protected:
    void onTick() override;
    void sendFailure(int step, bool fuuu) override;

private:
    /// The claimed form of the current reward. Its spins are counted as won at once.
    RewardsObject claimRewardsObject();
    void startRun();
    void endDayAtMidnight();
    void changeDay();
    bool isRunOver() const;
    void onStartAnswer(const Value& answer);
    void onLevelSkipped(const Value& answer);
    void onWaitingSkipped(const Value& answer);
    void onSkipRefused();

    bool _unlock = false; // The server sent a run, which opens the quest even in the first session.
    bool _isLevelActive = false;
    int _missedQuests = 0;
    int _missedQuestsTotal = 0;
    int _freeSpins = 0;
    bool _advancedByLevel = false;
    // One skip at a time: a panel opened again while an answer is on its way would otherwise charge it twice. A skip
    // of the wait while today is already open, or of a step while it is closed, would charge for nothing.
    bool _isSkipPending = false;
};

} // namespace lumbrook
