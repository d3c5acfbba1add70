#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"
#include "single/model/quests/QuestRewards.h"
#include "single/model/vos/QuestDetails.h"

#include <map>
#include <string_view>
#include <vector>

namespace lumbrook {

/// What the daily quest, the hunt and the climb share: a run of levels drawn from a seed, so that the same run shows
/// the same levels at every start without them being stored anywhere. The server keeps the seed, the step, the
/// failures of each step and the time left; this regenerates the levels at each load, counts the attempts for the
/// difficulty assistance and runs the time on the profile clock.
///
/// A model derives from this, names its shape and overrides what its run does differently. Everything read from the
/// server is checked before it indexes anything: a step outside the run has no level and counts nothing.
class SeededQuestModel : public Object {
public:
    /// What tells one quest from another.
    struct Shape {
        const char* configKey; // Its section of CONFIG, such as "DAILY_QUESTS".
        int questsMax;         // The steps of a run.
        int eventType;         // For the statistics.
        int mapCount = 0;      // The seed's leading digit runs from 1 to this; 0 for none.
        const char* rowKey;    // The band's row for a step: this and the row's number, "row_" or "l_".
        int stepsPerRow = 1;   // Steps that share one row.
        int defaultRunLength = DEFAULT_RUN_LENGTH;
    };

    static constexpr int DEFAULT_RUN_LENGTH = 259200; // Three days, in seconds.
    static constexpr int SECONDS_PER_DAY = 86400;

    explicit SeededQuestModel(Shape shape) : _shape(shape) {}

    /// A run length that the server gives in days, as whole seconds: the fraction is cut, what is no number reads as 0,
    /// and a length past 32 bits as the longest one.
    static int secondsOfDays(const Value& days);

    /// The hunt's and the climb's load: the server's run record, or none. The daily quest has its own.
    virtual void loadData(const Value& data);
    /// The section exists and is enabled, the player is past the first session, the run is on and the player has
    /// reached its lowest level.
    virtual bool isFeatureEnabled() const;

    /// A map digit (where the quest has maps), a random part and the entry level in four digits.
    int generateSeed() const;
    int seed() const { return _seed; }
    int questsMax() const { return _shape.questsMax; }
    int currentQuest() const { return _currentQuest; }
    /// The level of each step, the first step first.
    const std::vector<int>& levels() const { return _levels; }
    /// 0 for a step outside the run.
    int getQuestLevel(int step) const;
    int currentQuestLevel() const { return getQuestLevel(_currentQuest); }

    /// The profile clock's value at which the run, or the day, ends.
    int cooldown() const { return _cooldown; }
    /// Negative once the end has passed.
    int timeLeft() const;
    /// Hours, minutes and seconds, never below zero; the hours are not reduced by days.
    std::string getTimeLeft(bool hoursOnly = false) const;

    /// The reward being paid out.
    const QuestReward& currentReward() const { return _currentReward; }
    /// The first configured reward, whatever the step.
    virtual QuestReward getReward(int step) const;

    bool manualDisable = false; // Off for the rest of this load.
    bool isQuestActive() const { return _isQuestActive; }
    void setQuestActive(bool active) { _isQuestActive = active; }
    bool isFeatureFinished() const { return _isFeatureFinished; }
    void setFeatureFinished(bool finished) { _isFeatureFinished = finished; }
    bool introDisplayed() const { return _introDisplayed; }
    void setIntroDisplayed(bool displayed) { _introDisplayed = displayed; }
    bool endAlertDisplayed() const { return _endAlertDisplayed; }
    void setEndAlertDisplayed(bool displayed) { _endAlertDisplayed = displayed; }

    // Called by the level's start and end.
    /// Counts a start of the current step's level, and marks the quest as being played.
    virtual void registerQuestAttempt();
    /// The player left the level: takes that start back.
    virtual void unregisterQuestAttempt();
    /// The current step is won: tells the server, with what the run's last step claims, and moves on to the next.
    virtual void saveQuestProgress();
    /// Counts a failure, then tells the server of it.
    virtual void saveQuestFailure(bool fuuu);

    // For the difficulty assistance; 0 for a level without an entry.
    int getFailedAttempts(int level) const;
    int getCloseToWinAttempts(int level) const;
    int getSessionAttempts(int level) const;

    /// For the statistics.
    QuestDetails getQuestDetails(int step) const;
    /// The entry level that a seed carries in its last four digits.
    static int entryLevelOf(int seed);

protected:
    /// Its CONFIG section; absent without one.
    const Value& config() const;
    /// The run length in seconds: the server's `duration`, else the section's `cooldownTimer`, else the default.
    int runLength() const;

    /// Each beat of the profile clock, once listening.
    virtual void onTick() {}
    /// The client starts a run: queue the server's start call.
    virtual void sendStart(int /*seed*/, int /*runLength*/) {}
    /// Tell the server of a lost step.
    virtual void sendFailure(int /*step*/, bool /*fuuu*/) {}
    /// Tell the server of a won step, and count what it claims, if anything, in the statistics.
    virtual void sendProgress(int /*step*/, const std::optional<RewardsObject>& /*claim*/) {}

    /// Starts listening to the profile clock. Once is enough, however often it is called.
    void listenToClock();
    void stopListening();

    /// Forgets the run of an earlier load: no levels, no step, and the clock is no longer heard.
    void clearRun();
    /// Takes a run's seed and step from a record. False, changing nothing, when either is unsound.
    bool takeRun(const Value& record);
    void setSeed(int seed) { _seed = seed; }
    /// Clamped to the steps of a run and the one after the last.
    void setCurrentQuest(int step);
    /// Ends the run or the day after so many seconds on the profile clock; a negative number ends it that long ago.
    void endAfter(int seconds);
    void setCurrentReward(QuestReward reward) { _currentReward = std::move(reward); }
    /// What a win of `step` claims: the current reward at the run's last step, nothing before it.
    std::optional<RewardsObject> claimOfStep(int step) const;

    /// Adds a start of the current step's level to its session attempts.
    void countAttempt();

    /// Draws the levels of the run from the seed, for the player's current band, and forgets the failures.
    void generateLevels();
    /// Sets the failure counters from the server's history: [step, _, failures, _] an entry.
    void fillCounters(const Value& history);
    /// A new run's history.
    static Value newHistory();

    /// The hunt's and the climb's start rule: a new run when the server says that the last one is over and the next
    /// may start. Returns the record of the run it started, as the server would name it, or none.
    std::optional<Value> startIfDue(const Value& record);
    /// The hunt's and the climb's time-up test: no time left, on the map or the quest's own screen, the run not
    /// marked finished by its last level's panel, no level of it in play and no panel open.
    bool isTimeUpDue(std::string_view ownScreen) const;
    /// The time is up: the end is gone and the clock is no longer heard; then `onRunEnded` runs, and the alert shows
    /// once.
    void endRun(int questType);
    /// What a quest does at its time-up, before the alert is asked for.
    virtual void onRunEnded() {}

private:
    struct Counters {
        int failed = 0;
        int closeToWin = 0;
        int session = 0;
    };

    const Counters* countersOf(int level) const;
    void handleTick() { onTick(); }

    Shape _shape;
    int _seed = 0;
    int _currentQuest = 0;
    int _cooldown = 0;
    std::optional<int> _runLength; // From the server's `duration`, for the rest of the application's life.
    std::vector<int> _levels;
    std::map<int, Counters> _counters; // By level.
    QuestReward _currentReward;
    bool _isQuestActive = false;
    bool _isFeatureFinished = false;
    bool _introDisplayed = true;
    bool _endAlertDisplayed = false;
};

} // namespace lumbrook
