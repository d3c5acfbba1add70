#pragma once

#include "platform/runtime/Object.h"
#include "single/view/game/assistance/AttemptMode.h"
#include "single/view/game/assistance/ColorAdvisor.h"
#include "single/view/game/assistance/Pace.h"

namespace lumbrook {

class Sprite;

/// The difficulty assistance of one board, which makes it and disposes of it. It only ever helps: in some attempts it
/// deals useful colours and merges small groups for a player who falls behind. It also judges whether a lost attempt
/// was a close one.
class RigUtils : public Object {
public:
    /// The helper-mode service's answer for the next attempt.
    enum ApiRigMode { API_NOT_ASKED, API_EASY, API_NORMAL };
    static inline int API_RIG_MODE = API_NOT_ASKED;
    /// Of the latest attempt, also once that has ended.
    static inline bool isEasyEnabled = false;

    /// Null while there is no board.
    static RigUtils* instance() { return static_cast<RigUtils*>(_instance.get()); }

    explicit RigUtils(Board& board) : _board(board), _advisor(board) {}

    /// Takes the starting figures and decides how much help the attempt gets.
    void init();
    /// Measures the player's pace and merges groups if they need it. Runs at the start and after every turn.
    void checkProgress();
    /// The colour to deal next, or 0 for no advice.
    int getRandomColor();
    bool checkBubbleCollision(Point stagePoint) const { return _advisor.checkBubbleCollision(stagePoint); }
    bool checkIfUserWasClose(bool forceMatchesCheck = false);
    bool isRigEnabled() const { return _mode.help != Help::None; }

protected:
    void setUp() override { _instance = Owner(this); }
    void onDispose() override;

private:
    int countMatchesLeft() const;
    void updateMovesLeft();
    bool hasUsedEnoughShots() const;
    void mergeIfBehind();
    void merge(int points, bool offBoardOnly);
    void showStats();

    static inline Owner _instance;

    Board& _board;
    ColorAdvisor _advisor;
    AttemptMode _mode;
    Pace _pace;
    int _initialSuppliersNum = 0; // The shots that the board's suppliers will add.
    bool _hasChecked = false;
    bool _needsAdvice = false; // As of the last check.
    Ref<Sprite> _stats;
};

} // namespace lumbrook
