#pragma once

#include <memory>

namespace lumbrook {

class Animation;
class Board;

/// Moves the board on the screen: it keeps the lowest row in view or, in a cage level, swings around the cage.
class BoardScroll {
public:
    /// The board's y on the stage while `lastBubbleRow` is its lowest row, outside cage levels.
    static double findBoardVerticalPosition(int lastBubbleRow);

    explicit BoardScroll(Board& board) : _board(board) {}

    void update(bool instantSet);
    /// Hangs the board from the top of the cage's chain and starts the swing.
    void swingBoard();
    /// The swing stands still while the game is paused.
    void setSwingPaused(bool paused);

private:
    void liftBoard();
    void dropBoard();
    void keepSwing(Animation& swing);

    Board& _board;
    double _target = 0;                // The y that the board is at or on its way to.
    std::shared_ptr<Animation> _swing; // Held here too, since the scheduler lets go of it while it is paused.
    bool _isSwingPaused = false;
};

} // namespace lumbrook
