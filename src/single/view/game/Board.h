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

/// The bubbles of one attempt at a level, and the owner of the systems that play it.
class Board : public Sprite {
public:
    static constexpr int MAX_COLUMNS = BoardGrid::MAX_COLUMNS;
    static constexpr int VISIBLE_ROWS = 9;
    static constexpr int ROWS_OFFSET = 1; // Spare rows under the layout.
    static constexpr double BOARD_WIDTH = 768;
    /// Whether each shot takes the snapshot that the undo booster goes back to.
    static constexpr bool UNDO_ENABLED = true;
    /// Where the first cell of the first row is on the stage before any scrolling. Game writes it.
    static inline Point BOARD_POSITION;

    /// The level must be parsed. Falling bubbles move into `frame`.
    Board(Ref<LevelVO> level, Ref<Sprite> frame);

    const LevelVO& levelVO() const { return *_level; }
    /// The level's layout, which the board was built from.
    const LevelVO::Layout& levelData() const { return _level->layout; }
    bool isCageLevel() const { return _isCageLevel; }
    BoardGrid& grid() { return _grid; }
    const std::map<GridPos, Ref<Bubble>>& bubbleDictionary() const { return _grid.bubbleDictionary(); }
    BoardUtils& utils() const { return *_utils; }
    DropSystem& dropSystem() const { return *_dropSystem; }
    EndingSystem& endingSystem() const { return *_endingSystem; }
    Cannon& cannon() const { return *_cannon; }
    const Ref<Sprite>& frame() const { return _frame; }
    /// The layer of the effects and of the elements' own clips, above the bubbles.
    const Ref<Sprite>& animationsContainer() const { return _animationsContainer; }
    /// Puts that layer back above bubbles that were added since.
    void raiseAnimations();

    /// Takes the launcher, which completes the board.
    void initShootSystem(Ref<Cannon> cannon);
    /// Scrolls so that the lowest row is in view.
    void setBoardPosition(bool instantSet = false) { _scroll.update(instantSet); }
    /// True from "gameStarted" on.
    bool playing() const { return _playing; }
    /// The input's mode, one of InputSystem's.
    std::string_view mode() const;
    /// True for one frame after more shots were bought, so that the tap that bought them fires none.
    bool engineRunning() const { return _engineRunning; }
    /// The two cells under a cell that the grid has. Marking skips cells marked before and marks the others;
    /// `onlyWithBubbles` leaves out the empty ones, which are marked all the same.
    std::vector<CellVO*> getBelowCells(const CellVO& cell, bool markAsChecked = false, bool onlyWithBubbles = false);

    Rectangle boardSpace;                  // The play area on the stage; its sides are the walls.
    std::vector<Ref<DisplayObject>> flies; // They stop a shot that comes near.
    int lastBubbleRow = 0;                 // As of the last scroll.
    int mosquitosToAdd = 0;                // Bites to hand out before the next shot.
    bool scoredThisTurn = false;
    bool gameIsEnding = false; // The finale runs.

protected:
    void setUp() override;
    void onDispose() override;

private:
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
    Ref<Sprite> _animationsContainer;
    Ref<Cannon> _cannon;
    Ref<BoardUtils> _utils;
    Ref<DropSystem> _dropSystem;
    Ref<EndingSystem> _endingSystem;
    std::vector<Ref<Object>> _systems;
    int _frameCount = 0;
    bool _playing = false;
    bool _engineRunning = false;
};

} // namespace lumbrook
