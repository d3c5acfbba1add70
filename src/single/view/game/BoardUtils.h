#pragma once

#include "platform/runtime/Callback.h"
#include "platform/tween/Timer.h"
#include "single/events/BoardEvent.h"
#include "single/model/vos/LevelVO.h"
#include "single/view/game/board/BoardHistory.h"
#include "single/view/game/board/FireMode.h"

#include <list>
#include <set>
#include <variant>

namespace lumbrook {

class AnimationClip;
class CannonBubble;
class DisplayObject;
class Flights;

/// The toolbox of the board in play, for its elements and for the rest of the game: it drops what is loose, knows
/// what the turn still has to wait for and counts goals, and it leads to the grid, the flights and the undo.
class BoardUtils : public Object {
public:
    /// A bubble around a cell or, where the caller asks for empty spaces, the place of one without a bubble.
    using Neighbour = std::variant<Ref<Bubble>, GridPos>;

    /// Null outside a level.
    static BoardUtils* instance();

    explicit BoardUtils(Board& board);

    Board& board() const { return _board; }
    BoardGrid& grid() const;
    Flights& flights() const { return *_flights; }
    BoardHistory& history() { return _history; }
    /// The one step that the undo can take back; none at the start and after an undo.
    std::optional<BoardSnapshot>& save() { return _history.save; }
    /// Takes a new snapshot for the undo, over the last one, when the undo is enabled.
    void createBoardSnapshot();
    /// Puts the board back as the snapshot has it and uses the snapshot up. False when there is none.
    bool undo() { return _history.undo(); }
    /// The butterflies and fireflies in flight.
    const std::vector<Ref<AnimationClip>>& butterflies() const;
    const std::vector<Ref<AnimationClip>>& fireflies() const;
    FireMode& fireMode() { return _fireMode; }
    /// The scope of the work that a shot sets off. It ends with the level, and with an undo.
    Object* effects() const { return _effects.get(); }
    /// Ends that work and the flights, and takes away everything in the pending queue.
    void cancelEffects();
    /// Starts the level with empty queues and no flights: forgets what they held, without removing it.
    void reset();

    /// The layout that the board was built from.
    const LevelVO::Layout& levelData() const;
    bool isVisibleOnBoard(int row) const;
    /// Scrolls when the lowest row is no longer the one the board last scrolled to.
    void checkMapPositionStatus();
    /// For each row of the layout: [first column with a slot, row, columns up to the last slot, 1], or
    /// [-1, row, -1, 1] for a row without one.
    std::vector<std::array<int, 4>> getBoardBubble() const;

    // The grid's geometry and registry, and the launcher's aiming band, for those that hold only the toolbox.
    bool isShorterRow(int row) const;
    /// The centre of a cell, on the board.
    Point getCellPosition(int row, int column) const;
    /// The lowest row that holds a bubble; 0 on an empty board.
    int getLastRow() const;
    void registerBubble(Ptr<Bubble> bubble);
    /// Without a bubble, whatever stands at the row and column.
    void unregisterBubble(Ptr<Bubble> bubble = nullptr, int row = -1, int column = -1);
    void addRow(int rowId);
    /// The empty cell nearest a point of the board, within two rings; null when none.
    CellVO* findNearestEmptySpot(Point point) const;
    /// The bubbles in and around the cell at a point of the board.
    BubbleList findNearestBubbles(Point point) const;
    /// Whether a touch at a point of the stage may aim, or aim from below the launcher.
    bool isShootLocationPermitted(Point target) const;
    bool isBottomShootLocationPermitted(Point target) const;

    /// The cell and its neighbours, the cell first. Marking returns only bubbles not marked yet and marks them,
    /// until uncheckBubbles(); it returns no empty spaces.
    std::vector<Neighbour> getNeighbours(int row, int column, bool markAsChecked = false,
                                         bool includeEmptySpaces = false);
    /// The same around every cell that the bubble covers.
    std::vector<Neighbour> getNeighboursByBubble(const Bubble& bubble, bool markAsChecked = false,
                                                 bool includeEmptySpaces = false);
    /// Clears the marks of the searches, and the flags that last until the next one.
    void uncheckBubbles();
    /// The groups of one colour around each of the bubbles in turn, each bubble once; empty when a caterpillar is
    /// among them.
    BubbleList checkForMatch(const BubbleList& bubbleArray, bool matchSpiders = false);
    BubbleList checkForLooseBubbles();
    /// The first bubble that a shot at a point of the stage touches, or null.
    Ref<Bubble> checkBubbleCollision(Point checkPoint) const;
    /// The colours on the board and those that a goal still needs; the level's when there are none.
    std::vector<int> getAvailableColors() const;
    /// Whether a goal asks for the colour.
    static bool isCarrot(int color);
    /// Whether bubbles of a type count for a colour goal.
    static bool isColorTaskCompatible(std::string_view type);

    /// Turns a shot that has stopped into a bubble of the board in a cell: a fireball or a meteorite where the shot
    /// is, anything else gliding there. Null when the shot is gone or off the display.
    Ref<Bubble> attachBubble(CannonBubble* cannonBubble, int row, int column);

    /// Marks and returns every bubble in view that a firefly of a colour can take.
    BubbleList getFireflyCandidates(int color);
    /// Sends a firefly from one bubble to another; the flight's length in frames, 0 when none flies.
    int flyFireflyAround(const Bubble& sourceBubble, const Ref<Bubble>& targetBubble);
    /// Marks and returns up to `amount` random plain bubbles in view.
    BubbleList getButterflyCandidates(int amount = 3);
    /// Sends a butterfly from one bubble to settle on another.
    void flyButterflyAround(const Bubble& sourceBubble, const Ref<Bubble>& targetBubble);

    /// Lets everything loose fall, then runs afterDrop once.
    void dropBubbles();
    /// Drops what is loose and scrolls.
    void updateBoardStatus();
    /// An explosion is over: updates the board shortly, and once for a chain of them. The number of the shot that
    /// set it off changes nothing.
    void finalizeBomb(int shootId);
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
    bool pendingAnimationsInProgress() const { return !_pendingAnimationsInQueue.empty(); }
    const std::vector<Ref<DisplayObject>>& pendingAnimationsInQueue() const { return _pendingAnimationsInQueue; }
    /// Nothing is about to pop or fall, and no turn is running.
    bool isBoardSettled() const;
    bool canButterfliesLand() const;

    /// Counts a bubble that is leaving the board for the goals, once.
    void checkTask(Bubble& bubble);
    /// One more shot, from a supplier.
    void addMoves();
    /// A racoon has taken a shot. The launcher shows it shortly, once for several racoons.
    void noteRacoonEat();
    /// Throws the loaded bubble away and shows the shots that racoons have taken since the last time.
    void onRacoonEat();
    /// At once, or `delay` seconds later by the clock. A delayed event goes nowhere once the board is gone.
    void dispatchBoardEvent(EventType<BoardEvent> type, BoardEvent event = {}, double delay = 0);

    int shootCount = 0;                  // Shots fired on this board.
    int toRacoonEat = 0;                 // Shots taken by racoons and not shown yet.
    bool isDroppingBubbles = false;      // Only inside dropBubbles().
    Action afterDrop;                    // Runs once, after the next drop.
    std::set<GridPos> checkedDictionary; // The cells that the running search has been to.

protected:
    void setUp() override;
    void onDispose() override;

private:
    void setCanFreeze(bool canFreeze);
    bool isCalm() const;

    Board& _board;
    Ref<Flights> _flights;
    BoardHistory _history;
    FireMode _fireMode;
    Ref<Object> _effects;
    std::vector<Ref<DisplayObject>> _animationsInQueue;
    std::vector<Ref<DisplayObject>> _pendingAnimationsInQueue;
    std::list<Timer> _boardEventTimers; // Of the delayed board events.
};

} // namespace lumbrook
