#pragma once

#include "single/view/game/board/BoardGrid.h"

namespace lumbrook {

class Board;

/// What a landed shot does: the reactions of the elements around it, the match and its explosions, and the ripple.
class MatchingSystem : public Object {
public:
    static constexpr std::size_t MIN_MATCH = 3;

    explicit MatchingSystem(Board& board) : _board(board) {}

    /// Returns the frames to wait before what is loose may drop; below 0 it drops at once.
    int land(CellVO& cell, Bubble* hit);
    void multicolorMatch(const Bubble& bubble);
    /// Whether a butterfly bubble has exploded in this attempt.
    bool butterfliesActivated() const { return _butterfliesActivated; }

private:
    int activateAdjacentBubblesBeforeMatch(CellVO& landed, Bubble* hit);
    int match(CellVO& landed, int wait);
    int matchRainbow(const Ref<Bubble>& rainbow, int wait);
    void dropAfterMulticolor();
    int activateAdjacentBubbles(CellVO& landed, Bubble* hit);
    int activateFrogs(CellVO& landed);
    int activateBursts(CellVO& landed);
    int activateOther(Bubble& element, CellVO& landed, Bubble* hit);
    int explodeMatched(const BubbleList& group);
    void explode(Bubble& bubble, int matchLength);
    void bopNearestBubbles(const CellVO& landed);

    Board& _board;
    bool _butterfliesActivated = false;
};

} // namespace lumbrook
