#pragma once

#include "platform/runtime/Object.h"

namespace lumbrook {

class Board;

/// Decides when the level is over. Out of shots it hands over to the offer of more; with the goals done it runs the
/// grand finale, in which the whole board falls and the remaining shots follow it into the pots.
class EndingSystem : public Object {
public:
    explicit EndingSystem(Board& board) : _board(board) {}

    void checkGameEnding();
    /// Ends the attempt as won if the finale has nothing left to fire or to catch.
    void checkFinaleOver();
    /// From the first time the goals are found done.
    bool isEndingInitiated() const { return _phase != Phase::Playing; }
    /// The grand finale: the whole board falls, then the shots left follow it.
    void finishBoard();
    /// The launcher has begun to fire the shots left: the finale no longer waits for the pending effects.
    void noteAutoShooting();

protected:
    void setUp() override;

private:
    enum class Phase { Playing, Won, Falling, Shooting, Over };

    void onTasksUpdate();

    Board& _board;
    Phase _phase = Phase::Playing;
};

} // namespace lumbrook
