#pragma once

#include "platform/display/Sprite.h"
#include "single/model/vos/LevelVO.h"
#include "single/view/game/board/BoardGrid.h"
#include "single/view/game/board/BoardScroll.h"

namespace lumbrook {

class BoardUtils;
class Cannon;
class DropSystem;
class EndingSystem;
class PhysicsBody;
class PhysicsWorld;
class Pot;
class RefillSystem;

/// The bubbles of one attempt at a level, and the owner of the systems that play it.
class Board : public Sprite {
public:
    static constexpr int MAX_COLUMNS = BoardGrid::MAX_COLUMNS;
    static constexpr int VISIBLE_ROWS = 9;
    static constexpr int ROWS_OFFSET = 1; // Spare rows under the layout.
    static constexpr double BOARD_WIDTH = 768;
    /// The board's top margin while the lowest row is in view, to be multiplied by SetupMap::RATIO.
    static constexpr int TOP_VISIBLE_OFFSET = 22;
    /// Whether each shot takes the snapshot that the undo booster goes back to; without it no snapshot is taken.
    static inline bool UNDO_ENABLED = true;
    /// Where the first cell of the first row is on the stage before any scrolling. Game writes it.
    static inline Point BOARD_POSITION;
    // The tags of the falling world's bodies: a falling bubble, a pot's edge, a pot's lid.
    static constexpr int CB_TYPE_BUBBLE = 1;
    static constexpr int CB_TYPE_POT_EDGE = 2;
    static constexpr int CB_TYPE_POT_COVER = 3;

    /// The level must be parsed.
    explicit Board(Ref<LevelVO> level);

    /// A new grid for the level's layout; one without cells when the layout is empty.
    BoardGrid createCellMatrix() const;

    const LevelVO& levelVO() const { return *_level; }
    /// The level's layout, which the board was built from.
    const LevelVO::Layout& levelData() const { return _level->layout; }
    bool isCageLevel() const { return _isCageLevel; }
    BoardGrid& grid() { return _grid; }
    /// The rows of cells, each indexed by column; a shorter row lacks the last column.
    std::deque<std::vector<CellVO>>& cellMatrix() { return _grid.cellMatrix(); }
    const std::map<GridPos, Ref<Bubble>>& bubbleDictionary() const { return _grid.bubbleDictionary(); }
    BoardUtils& utils() const { return *_utils; }
    DropSystem& dropSystem() const { return *_dropSystem; }
    EndingSystem& endingSystem() const { return *_endingSystem; }
    /// What builds the board's items, from the layout and again for an undo.
    RefillSystem& refillSystem() const { return *_refillSystem; }
    Cannon& cannon() const { return *_cannon; }
    /// The layer above the launcher into which falling bubbles move; null until the launcher is made.
    const Ref<Sprite>& frame() const { return _frame; }
    /// The world in which loose bubbles fall; null until the board starts.
    PhysicsWorld* physicSpace() const;
    /// The empty bottom layer: bubbles sent to the bottom lie just above it, flowers under it.
    const Ref<Sprite>& aimContainer() const { return _aimContainer; }
    /// The layer of the effects and of the elements' own clips, above the bubbles.
    const Ref<Sprite>& animationsContainer() const { return _animationsContainer; }
    /// Puts that layer back above bubbles that were added since.
    void raiseAnimations();

    /// Takes the falling layer and the launcher, which completes the board. The launcher calls it as it is made.
    void initShootSystem(Ref<Sprite> frame, Ref<Cannon> cannon);
    /// Scrolls so that the lowest row is in view.
    void setBoardPosition(bool instantSet = false);
    /// Shows every bubble of the board, also those far above the view.
    void showAllBubbles();
    /// Puts lids on the next pair of pots, the outer ones first.
    void coverPots();
    /// Takes the lids off one pair of pots, the inner ones first, or with `isFinal` off all of them.
    void unCoverPots(bool isFinal = false);
    /// True from "gameStarted" on.
    bool playing() const { return _playing; }
    /// The input's mode, one of InputSystem's.
    std::string_view mode() const;
    /// True for one frame after more shots were bought, so that the tap that bought them fires none.
    bool engineRunning() const { return _engineRunning; }
    /// The two cells under a cell that the grid has. Marking skips cells marked before and marks the others;
    /// `onlyWithBubbles` leaves out the empty ones, which are marked all the same.
    std::vector<CellVO*> getBelowCells(const CellVO& cell, bool markAsChecked = false, bool onlyWithBubbles = false);
    /// The cell itself, then those of its neighbours that the grid has, clockwise from the east.
    std::vector<CellVO*> getAdjacentCells(const CellVO& cell);
    /// Lets a bubble fall from where it stands; it joins the end of the falling ones.
    Ref<PhysicsBody> dropBubble(Bubble& bubble, Point velocity, bool remaining = false);
    /// What falls, in the order in which it started to fall.
    BubbleList droppedBubbles() const;
    /// What holds bubbles up besides the top row.
    BubbleList& hangers() { return _grid.hangers; }
    /// The five pots, by their ids from left to right; empty until the board starts.
    const std::vector<Ref<Pot>>& pots() const;
    /// Lets the pots catch what has come down to them.
    void checkPotFall();
    /// Ends the level when it is won or lost.
    void checkGameEnding();
    /// The finale of a won level, and the emptying of the launcher's pool into the pots.
    void finishBoard();
    void emptyPool();

    Rectangle boardSpace;                  // The play area on the stage; its sides are the walls.
    std::vector<Ref<DisplayObject>> flies; // They stop a shot that comes near.
    int lastBubbleRow = 0;                 // As of the last scroll.
    int boardPosition = 0;                 // The scroll, in rows: the visible rows less the lowest row.
    double originalY = 39;                 // The board's own drop below the top margin.
    int mosquitosToAdd = 0;                // Bites to hand out before the next shot.
    bool scoredThisTurn = false;
    bool gameIsEnding = false; // The finale runs.

protected:
    void setUp() override;
    void onDispose() override;

private:
    void createBoard();
    /// In a cage level: hangs the board from the cage and starts the swing.
    void alignPivotAroundCage();
    void startBoard();
    void startEngine();
    void onEngineTick();
    void stopEngine();
    void onMainLoop();
    void hideInvisibleBubbles();
    void checkAreBubblesInBounds();

    Ref<LevelVO> _level;
    Ref<Sprite> _frame;
    bool _isCageLevel;
    BoardGrid _grid;
    BoardScroll _scroll;
    Ref<Sprite> _aimContainer;
    Ref<Sprite> _animationsContainer;
    Ref<Cannon> _cannon;
    Ref<BoardUtils> _utils;
    Ref<DropSystem> _dropSystem;
    Ref<RefillSystem> _refillSystem;
    Ref<EndingSystem> _endingSystem;
    std::vector<Ref<Object>> _systems;
    int _frameCount = 0;
    bool _playing = false;
    bool _engineRunning = false;
    bool _isPoolEmptied = false;
};

} // namespace lumbrook
