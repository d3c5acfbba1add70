#pragma once

#include "platform/runtime/Callback.h"
#include "single/model/vos/TaskVO.h"

#include <array>

namespace lumbrook {

struct LevelVO;
struct ScoreEvent;

/// The attempt at a level that is being played: its shots, score and goals, from startGame() to endGame().
class DelayedCall;

class GameModel : public Object {
public:
    static constexpr std::string_view END_SUCCESS = "endSuccess";
    static constexpr std::string_view END_MOVESOUT = "endMovesOut";
    static constexpr std::string_view END_TIMEOUT = "endTimeOut";
    static constexpr std::string_view END_BLOW = "endBlow";
    static constexpr std::string_view END_EXIT = "endExit";
    static constexpr std::string_view END_LOGOUT = "endLogOut";

    static constexpr std::string_view NUT_MODE = "nut";
    static constexpr std::string_view COLOR_MODE = "color";
    static constexpr std::string_view BEE_MODE = "bee";
    static constexpr std::string_view CAGE_MODE = "cage";
    static constexpr std::string_view FROG_MODE = "frog";
    static constexpr std::array SLINGSHOT_PER_MODE{NUT_MODE, COLOR_MODE, BEE_MODE, CAGE_MODE, FROG_MODE};

    static constexpr int QUEST_DAILY = 1;
    static constexpr int QUEST_TREASURE_HUNT = 2;
    static constexpr int QUEST_TREASURE_CLIMB = 3;
    static constexpr int QUEST_TREASURE_CHESTS = 4;
    static constexpr int QUEST_VIP_LOUNGE = 5;
    static constexpr int QUEST_TOURNEY = 6;

    // The scoring turns in a row at which the pots get their lids.
    static constexpr int OUTER_LIDS_POPS = 5;
    static constexpr int INNER_LIDS_POPS = 8;

    /// Points by bubble type, match size ("match1" to "match3") and pot ("pot1" to "pot5"), from the game data.
    static inline Value SCORING;

    /// The number, from 1, of the launcher and the mascot that belong to a mode.
    static int slingshotNumber(std::string_view mode);

    /// Does nothing while an attempt runs, or for a level that the catalogue does not hold.
    void startGame(int levelNo, const std::vector<std::string>& boosters = {}, bool asQuest = false);
    /// Stops shooting and, with `lockBoard`, every other input on the board.
    void pauseGame(bool lockBoard = true);
    void resumeGame();
    /// Saves and reports the result, plays the ending and leaves the game screen.
    void endGame(std::string_view ending);
    /// The finale is over: ends the attempt as won.
    void performGameEnding();
    /// Offers more shots, or calls `retryMethod` later while effects that may still help are running. A retry that
    /// is still waiting is called off first.
    void outOfMoves(const Action& retryMethod);
    /// Every goal is met; the argument changes nothing.
    bool checkTaskDone(bool includeScoreTask = true) const;
    /// Whether a few more shots would have finished the level.
    bool checkFuuu() const;

    bool started() const { return _started; }
    int targetScore() const { return _targetScore; }
    int bubblesLeft() const { return _bubblesLeft; }
    /// Never below 0. Sends "bubblesLeftChange".
    void setBubblesLeft(int count);
    /// The booster in use; empty for none.
    const std::string& activeHelper() const { return _activeHelper; }
    /// Sends "activeBooster".
    void setActiveHelper(std::string_view name);
    /// The attempts in a row at the same level in this run, at least 1.
    int attempts() const { return _streak.count; }
    /// How often a level was started in this run.
    int totalSessionAttempts(int levelNo) const;

    bool playing = false; // Score and goals count only while this is set.
    bool isQuest = false;
    int questType = 0;
    int currentLevel = 0; // The level that the start panel last sent to the game screen.
    int levelBeforeQuest = 0;
    int score = 0;
    std::vector<TaskVO> tasks;
    int bubblesSupplied = 0;
    int consecutivePops = 0;
    int consecutiveDrops = 0;
    bool droppedInTurn = false;
    bool movesBought = false;
    bool movesBoughtThisTurn = false;
    bool outOfMovesPanelShown = false;
    std::vector<std::string> helpersUsed; // The boosters used in this attempt, by name.
    int gameSessionsCounter = 0;

protected:
    void setUp() override;

private:
    Weak<DelayedCall> _outOfMovesRetry;
    struct Streak {
        int levelNo = 0;
        int count = 1;
        bool wasLeft = false; // Coming back after leaving is no new attempt.
    };

    void trackStart(int levelNo);
    void countAttempt(int levelNo);
    void uncountAttempt(int levelNo);
    void onScore(const ScoreEvent& event);
    void onDestroyBubble(const ScoreEvent& event);

    bool _started = false;
    bool _isEnding = false;
    int _targetScore = 0;
    int _bubblesLeft = 0;
    std::string _activeHelper;
    Streak _streak;
    std::map<int, int> _sessionAttempts;
};

} // namespace lumbrook
