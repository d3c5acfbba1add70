#pragma once

namespace lumbrook {

class Board;

/// Moves the board on the screen: it keeps the lowest row in view or, in a cage level, swings around the cage.
class BoardScroll {
public:
    /// The board's y on the stage at its scroll position and for its lowest row, outside cage levels.
    static double findBoardVerticalPosition(const Board& board);
    /// The same once the board has scrolled to a lowest row.
    static double findBoardVerticalPosition(int lastBubbleRow, double originalY);

    explicit BoardScroll(Board& board) : _board(board) {}

    void update(bool instantSet);
    /// Hangs the board from the top of the cage's chain and starts the swing, which goes on for as long as the board
    /// lives, through pauses too.
    void swingBoard();

private:
    void liftBoard();
    void dropBoard();

    Board& _board;
    double _target = 0; // The y that the board is at or on its way to.
};

} // namespace lumbrook
