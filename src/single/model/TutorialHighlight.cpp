// The cut-outs of a tutorial's dimmer: where its highlight entries lie on the stage.

#include "single/model/TutorialHighlight.h"

#include "core/managers/LayoutManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Button.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/TutorialsModel.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/screens/MapScreen.h"

namespace lumbrook {

namespace {

constexpr double BOARD_CUT_RADIUS = 30;
constexpr double TALL_LAYOUT_LIFT = 14 * SetupMap::RATIO;
constexpr double BOARD_CUT_DROP = 2;
constexpr double MAP_CUT_MARGIN = 8;
constexpr double MAP_CUT_LIFT = 20;

} // namespace

// Turns one bubble entry into a cut-out. A text names an entry of the portrait layout, an object
// is read by its field names, and a list by position: x, y, width, height, boardBubble, angle and
// a flag for the round shape. The shape and the level placeholder have a say for lists alone; a
// placeholder above 0 moves the cut-out to that level's button when the map is on screen.
TutorialHighlight TutorialsModel::processBubble(const Value& entry, std::string_view shape, int levelPlaceholder) {
    const auto fromFields = [](const Value& fields) {
        return TutorialHighlight{.type = fields["type"].textOr(TUTORIAL_BUBBLE_RECT),
                                 .x = fields["x"].numberOr(0),
                                 .y = fields["y"].numberOr(0),
                                 .width = fields["width"].numberOr(0),
                                 .height = fields["height"].numberOr(0),
                                 .boardBubble = fields["boardBubble"].boolOr(false),
                                 .angle = fields["angle"].numberOr(0),
                                 .rectRadius = fields["rectRadius"].numberOr(TutorialHighlight().rectRadius),
                                 .columns = fields["columns"].intOr(0),
                                 .rows = fields["rows"].intOr(0)};
    };
    if (entry.isText())
        return fromFields(LayoutManager::ask("TutorialObjects_Portrait." + entry.toText()));
    if (!entry.isList())
        return fromFields(entry);

    // A 1 in the seventh place overrides the shape that the caller asked for.
    const bool forcesRound = entry[6].intOr(0) == 1;
    const std::string type(shape.empty() || forcesRound ? TUTORIAL_BUBBLE_ROUND_RECT : shape);
    TutorialHighlight highlight{.type = type,
                                .x = entry[0].numberOr(0),
                                .y = entry[1].numberOr(0),
                                .width = entry[2].numberOr(0),
                                .height = entry[3].numberOr(0),
                                .boardBubble = entry[4].boolOr(false),
                                .angle = entry[5].numberOr(0)};
    const auto mapScreen = as<MapScreen>(Context::screensManager().currentScreen());
    if (levelPlaceholder <= 0 || !mapScreen || !mapScreen->map())
        return highlight;
    const auto found = mapScreen->map()->mapLevels().find(levelPlaceholder);
    if (found == mapScreen->map()->mapLevels().end() || !found->second->level())
        return highlight; // Not on the map in view: the row's own rectangle.
    const Button& button = *found->second->level();
    const double scale = mapScreen->map()->scaleX;
    const Point at = button.parent() ? button.parent()->localToGlobal(button.position()) : button.position();
    // The width must still be unscaled here, since it is scaled in this line and again for the
    // result below. With a button at x 300, a width of 100 and a scale of 0.5, the cut-out starts
    // at 300 - 25 - 4 = 271.
    highlight.x = at.x - highlight.width * scale / 2 - MAP_CUT_MARGIN * scale;
    highlight.y = at.y - MAP_CUT_LIFT * scale;
    highlight.width *= scale;
    highlight.height *= scale;
    return highlight;
}

// Maps a cut-out given in board cells to stage units. Without a board, the corner radius is all
// that changes.
TutorialHighlight TutorialsModel::transformBoardBubble(const TutorialHighlight& highlight) {
    TutorialHighlight mapped = highlight;
    mapped.rectRadius = BOARD_CUT_RADIUS;
    const BoardUtils* utils = BoardUtils::instance();
    if (!utils)
        return mapped;
    Board& board = utils->board();
    const Point slot = Bubble::BUBBLE_SLOT_SIZE;
    // The entry's y counts from the first visible row, while the grid counts from the top of the
    // whole board. The grid's number serves to find out whether the row is a shorter one; the
    // position itself keeps the visible row.
    const int firstRow = std::max(0, board.lastBubbleRow - Board::VISIBLE_ROWS);
    const int row = static_cast<int>(highlight.y) + firstRow;
    // A shorter row is shifted by half a slot: with slots 40 wide, column 3 starts at 120, or at
    // 140 in a shorter row.
    mapped.x = highlight.x * slot.x + (board.grid().isShorterRow(row) ? slot.x / 2 : 0);
    mapped.y = highlight.y * slot.y;
    if (board.levelVO().layoutRaw.size() > static_cast<std::size_t>(Board::VISIBLE_ROWS))
        mapped.y -= TALL_LAYOUT_LIFT;
    mapped.x += board.boardSpace.x;
    mapped.y += board.boardSpace.y + BOARD_CUT_DROP;
    mapped.width = highlight.width * slot.x;
    mapped.height = highlight.height * slot.x;
    // The counts come from the unmapped highlight, because mapped.width and mapped.height are in
    // stage units by now.
    mapped.columns = static_cast<int>(highlight.width);
    mapped.rows = static_cast<int>(highlight.height);
    return mapped;
}

} // namespace lumbrook
