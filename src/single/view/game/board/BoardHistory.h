#pragma once

#include "single/model/vos/BubbleObject.h"
#include "single/view/game/board/BoardGrid.h"
#include "single/view/game/launcher/LauncherState.h"

#include <optional>
#include <string>

namespace lumbrook {

class Board;

/// Everything that a shot or a smash can change, as it stood before.
struct BoardSnapshot {
    int bubblesLeft = 0;
    int score = 0;
    std::vector<int> tasksAchieved;
    int consecutivePops = 0;
    int fireMode = 0;
    std::optional<int> keys;
    LauncherState launcher;
    std::vector<BubbleObject> boardSnapshot; // One record for each bubble, a multi-cell one once.
    BubbleList droppedBubbles;
    std::string helper;  // The booster that an undo gives back.
    bool unlock = false; // Taken for a smash rather than for a shot.

    /// The first goal's count, which the goal bar shows again.
    int taskAchieved() const { return tasksAchieved.empty() ? 0 : tasksAchieved.front(); }
    // The launcher's loaded and next shots, when it had them.
    std::optional<int> firstBubbleColorInCannon() const { return shotOf(launcher.first, &LauncherState::Shot::color); }
    std::optional<BubbleTypes::Type> firstBubbleTypeInCannon() const {
        return shotOf(launcher.first, &LauncherState::Shot::type);
    }
    std::optional<int> secondBubbleColorInCannon() const {
        return shotOf(launcher.second, &LauncherState::Shot::color);
    }
    std::optional<BubbleTypes::Type> secondBubbleTypeInCannon() const {
        return shotOf(launcher.second, &LauncherState::Shot::type);
    }

private:
    template <class T>
    static std::optional<T> shotOf(const std::optional<LauncherState::Shot>& shot, T LauncherState::Shot::*field) {
        return shot ? std::optional<T>((*shot).*field) : std::nullopt;
    }
};

/// The one step that the undo booster can take back.
class BoardHistory {
public:
    explicit BoardHistory(Board& board) : _board(board) {}

    BoardSnapshot createBoardSnapshot() const;
    /// Puts `save` back and uses it up. False when there is none.
    bool undo();
    /// Adds shots that no undo takes away again, such as those that were paid for.
    void grantMoves(int count);

    std::optional<BoardSnapshot> save;

private:
    void restoreCounters(const BoardSnapshot& snapshot);
    void restoreLids(int fireMode);
    void giveBack(const std::string& helper);

    Board& _board;
};

} // namespace lumbrook
