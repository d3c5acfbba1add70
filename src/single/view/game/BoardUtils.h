#pragma once

#include "single/events/BoardEvent.h"
#include "single/view/game/board/BoardHistory.h"
#include "single/view/game/board/FireMode.h"

namespace lumbrook {

class DisplayObject;
class Flights;

/// The toolbox of the board in play, for its elements and for the rest of the game: it drops what is loose, knows
/// what the turn still has to wait for and counts goals, and it leads to the grid, the flights and the undo.
class BoardUtils : public Object {
public:
    /// Null outside a level.
    static BoardUtils* instance();

    explicit BoardUtils(Board& board);

    Board& board() const { return _board; }
    BoardGrid& grid() const;
    Flights& flights() const { return *_flights; }
    BoardHistory& history() { return _history; }
    FireMode& fireMode() { return _fireMode; }
    /// The scope of the work that a shot sets off. It ends with the level, and with an undo.
    Object* effects() const { return _effects.get(); }
    /// Ends that work and takes away everything in the two queues.
    void cancelEffects();

    bool isVisibleOnBoard(int row) const;
    /// The first bubble that a shot at a point of the stage touches, or null.
    Ref<Bubble> checkBubbleCollision(Point checkPoint) const;
    /// The colours on the board and those that a goal still needs; the level's when there are none.
    std::vector<int> getAvailableColors() const;
    /// Whether a goal asks for the colour.
    static bool isCarrot(int color);

    /// Lets everything loose fall.
    void dropBubbles();
    /// Drops what is loose and scrolls.
    void updateBoardStatus();
    /// An explosion is over: updates the board shortly, and once for a chain of them.
    void finalizeBomb();
    /// Pops a lock or a locked bubble with the rest of its group.
    void destroyLocked(int row, int column);
    /// No ice spreads from a lock until the next unlock.
    void lockFreeze() { setCanFreeze(false); }
    void unlockFreeze() { setCanFreeze(true); }

    /// The animation queue holds the turn. Emptying it scrolls the board; a disposed bubble leaves it by itself.
    void addBubbleAnimationToQueue(Ptr<DisplayObject> animation);
    void removeBubbleAnimationFromQueue(Ptr<DisplayObject> animation);
    bool animationsInProgress() const { return !_animationsInQueue.empty(); }
    /// The pending queue holds only the offer of more shots. Its members stay in it when they are disposed.
    void addPendingAnimation(Ptr<DisplayObject> animation);
    void removePendingAnimationFromQueue(Ptr<DisplayObject> animation);
    bool pendingAnimationsInProgress() const { return !_pendingAnimations.empty(); }
    /// Nothing is about to pop or fall, and no turn is running.
    bool isBoardSettled() const;
    bool canButterfliesLand() const;

    /// Counts a bubble that is leaving the board for the goals, once.
    void checkTask(Bubble& bubble);
    /// One more shot, from a supplier.
    void addMoves();
    /// A racoon has taken a shot. The launcher shows it shortly, once for several racoons.
    void noteRacoonEat();
    void dispatchBoardEvent(EventType<BoardEvent> type, BoardEvent event = {});

protected:
    void setUp() override;
    void onDispose() override;

private:
    void setCanFreeze(bool canFreeze);
    bool isCalm() const;
    void onRacoonEat();

    Board& _board;
    Ref<Flights> _flights;
    BoardHistory _history;
    FireMode _fireMode;
    Ref<Object> _effects;
    std::vector<Ref<DisplayObject>> _animationsInQueue;
    std::vector<Ref<DisplayObject>> _pendingAnimations;
    int _toRacoonEat = 0;
};

} // namespace lumbrook
