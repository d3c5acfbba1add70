#pragma once

#include "platform/runtime/Object.h"

namespace lumbrook {

class AnimationClip;
class Board;
class DisplayObject;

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
    /// Takes away the bar of the finale's shots, if it shows.
    void removeBubbleTime();
    /// The grand finale: the whole board falls, then the shots left follow it.
    void finishBoard();
    /// Once for a board: the shots left in the launcher fall into the pots.
    void emptyPool();

protected:
    void setUp() override;
    void onDispose() override;

private:
    enum class Phase { Playing, Won, Falling, Shooting, Over };

    void onTasksUpdate();
    /// The finale's banner has played, or has had its time.
    void onGrandFinaleComplete();
    void removeGrandFinaleAnimation();
    void addBubbleTime();
    void startShooting();

    Board& _board;
    Phase _phase = Phase::Playing;
    bool _isPoolEmptied = false; // Once for a board, however often the finale runs.
    Ref<DisplayObject> _bubbleTime;
    Ref<AnimationClip> _grandFinale; // The banner, while it plays.
};

} // namespace lumbrook
