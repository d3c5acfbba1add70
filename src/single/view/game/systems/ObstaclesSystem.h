#pragma once

#include "single/view/game/board/BoardGrid.h"

namespace lumbrook {

class Board;

/// The board's own move between two shots: mosquitoes bite, ice and spiders spread, and the creatures act.
class ObstaclesSystem {
public:
    /// Returns the frames until everything has moved.
    static int takeTurn(Board& board);

private:
    explicit ObstaclesSystem(Board& board) : _board(board) {}

    void addMosquitos();
    void scan(const Ref<Bubble>& bubble);
    void spreadIce();
    bool spreadCocoon();
    int act();
    bool isInView(const Bubble& bubble) const;

    Board& _board;
    BubbleList _scanned; // All but the plain bubbles, in board order.
    BubbleList _spiders;
    BubbleList _flowers;
    BubbleList _iced;
    bool _chameleonChanged = false;
    bool _swapperInView = false;
};

} // namespace lumbrook
