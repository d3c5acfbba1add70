/*
 * Compares the matches still to be made with the moves left, and helps a player who lags behind by
 * recolouring bubbles into larger groups and by advising the launcher's next colour. init records
 * the starting counts and chooses the mode of the attempt; checkProgress then counts again, judges
 * the pace and merges. Counting and predicting run on boardCopy, a model of the board that can be
 * marked and emptied while the real bubbles stay; chosen colours are then carried over to the real
 * board. Methods that read the copy need copyBoard to have run before them.
 */
#include "single/view/game/RigUtils.h"

#include "core/managers/ScreensManager.h"
#include "core/utils/ArrayUtil.h"
#include "platform/data/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/LevelVO.h"
#include "single/view/game/Board.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/assistance/GroupMerger.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/elements/taskBubbles/Frog.h"
#include "single/view/game/launcher/GuideLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lumbrook {

namespace {

using Piece = BoardCopy::Piece;

constexpr int SHOTS_PER_SUPPLIER = 3;
// A rigged attempt merges from the first lag on, down to the second.
constexpr int MERGING_LAG = 15;
constexpr int TOLERATED_LAG = 5;
constexpr int MOST_IN_A_ROW = 2;
// The shot itself counts, so two bubbles of its colour on the board are enough.
constexpr std::size_t SMALLEST_MATCH = 3;
/// Catching a frog is worth a match of this length.
constexpr int FROG_OUTCOME = 20;
constexpr int ROWS_IN_REACH_BELOW = 2;

std::string_view questSuffix() {
    const GameModel& game = Context::gameModel();
    if (!game.isQuest)
        return "";
    return game.questType == GameModel::QUEST_TREASURE_HUNT    ? " [treasure]"
           : game.questType == GameModel::QUEST_TREASURE_CLIMB ? " [climb]"
                                                               : " [quest]";
}

// Counts the first task alone; a level without tasks has nothing left.
int goalLeft() {
    const std::vector<TaskVO>& tasks = Context::gameModel().tasks;
    return tasks.empty() ? 0 : tasks.front().amount - tasks.front().achieved;
}

// Rounds to the nearest slot and takes no account of the shorter rows: with slots 50 wide, x 120
// gives column 2 in any row. The callers make up for it, findNearestBubbles by shifting the column
// and findNearestEmptySpot by searching wider.
GridPos roughPlaceOf(Point point) {
    return {roundToInt(point.y / Bubble::BUBBLE_SLOT_SIZE.y), roundToInt(point.x / Bubble::BUBBLE_SLOT_SIZE.x)};
}

BoardCopy::Test matching(int color) {
    return [color](const Piece& piece) { return piece.color == color && piece.isMatchable; };
}

std::vector<GridPos> placesOf(const std::vector<BoardCopy::Neighbour>& neighbours) {
    std::vector<GridPos> places;
    for (const BoardCopy::Neighbour& each : neighbours)
        places.push_back(each.place);
    return places;
}

/// A developer's text: white, in 10-point letters. The overlay with its backdrop is twice that size on a phone's
/// screen; a tablet shows it as it is.
Ref<Sprite> showDebugText(Rectangle box, const std::string& text, bool hasBackdrop) {
    constexpr double TEXT_SIZE = 10;
    constexpr double OVERLAY_SCALE = 2;
    constexpr double BACKDROP_ALPHA = 0.5;
    Ref<Sprite> shown = Context::screensManager().currentScreen()->add<Sprite>();
    shown->touchable = false;
    // The sprite carries the position and its children start at its origin, so the doubled scale
    // grows the overlay from the box's corner and does not move it.
    shown->setPosition(box.position());
    if (hasBackdrop) {
        if (!Context::isTablet())
            shown->setScale(OVERLAY_SCALE);
        // Added before the text, so that it lies behind the letters.
        shown->add<Quad>(box.width, box.height, 0)->alpha = BACKDROP_ALPHA;
    }
    shown->add<TextField>(box.width, box.height, text, TEXT_SIZE, 0xFFFFFF)->hAlign = HAlign::Left;
    return shown;
}

} // namespace

// Both texts are children of the current screen, so they have to be released here.
void RigUtils::onDispose() {
    release(_stats);
    release(_willPass);
    Object::onDispose();
}

// Has to run once the board and the cannon stand and before the first checkProgress, as Game does
// it. The starting counts come first, because the pace is measured against them for the rest of
// the level.
void RigUtils::init() {
    cageDiff = 0;
    release(_stats);
    const LevelVO& level = _board.levelVO();
    const auto suppliers = std::ranges::count(_board.grid().bubbles(), Bubble::SUPPLIER_TYPE, &Bubble::type);
    // The shots that suppliers can give are counted as moves from the start: 20 bubbles and 2
    // suppliers make 26 moves.
    initialSuppliersNum = SHOTS_PER_SUPPLIER * static_cast<int>(suppliers);
    initialMoves = Context::gameModel().bubblesLeft() + initialSuppliersNum;
    initialMatchesLeft = countMatchesLeft();
    // How many more matches than moves a cage level starts with; 0 when the moves suffice.
    if (_board.isCageLevel())
        cageDiff = std::max(initialMatchesLeft - initialMoves, 0);

    willUserPass = false;
    isInitialized = true;
    DISPLAY_STATS = Context::config()["DEBUG_RIG_SYSTEM"].toBool();
    IS_LEVEL_RIG = level.enableRig;
    isEasyEnabled = false;
    if (_board.isCageLevel())
        passConnectsThreshold = passConnectsThresholdCage;
    // The overlay is built before the choice; the progress check that follows at once shows what was chosen.
    if (DISPLAY_STATS)
        showStats();

    // The request for an easy attempt is good for one attempt and is used up here. On a level with
    // rigging off it is left standing.
    const bool isForcedEasy = IS_LEVEL_RIG && API_RIG_MODE == API_EASY;
    if (isForcedEasy)
        API_RIG_MODE = API_NOT_ASKED;
    _mode = AttemptMode::choose(level, isForcedEasy);
    isEasyEnabled = _mode.help == Help::Easy;
}

// The pace.

Pace RigUtils::pace() const {
    // Built afresh at each call. The moves are current, but matchesLeft is the number last
    // counted, so whoever needs an exact pace has to call countMatchesLeft first.
    Pace pace(initialMatchesLeft, initialMoves, _board.isCageLevel());
    pace.matchesLeft = matchesLeft;
    pace.movesLeft = movesLeft();
    return pace;
}

int RigUtils::movesLeft() const {
    const GameModel& game = Context::gameModel();
    // Shots already supplied are taken off, as they are in bubblesLeft by then. With 20 bubbles
    // and two suppliers there are 26 moves; once one supplier has raised bubblesLeft to 23, 23 + 6
    // - 3 is still 26.
    return game.bubblesLeft() + initialSuppliersNum - game.bubblesSupplied;
}

int RigUtils::movesLeftPercent() const {
    return pace().movesLeftPercent();
}

int RigUtils::matchesLeftPercent() const {
    return pace().matchesLeftPercent();
}

// Not a mere question: it also sets rigActive, and outside cage levels progressDiff, which
// mergeIfBehind reads afterwards.
bool RigUtils::isUserAhead() {
    const Pace now = pace();
    if (_board.isCageLevel()) {
        rigActive = now.isRigActive();
        return now.isUserAhead();
    }
    // A mode that is not in the list counts as not ahead, and rigActive and progressDiff keep
    // their former values.
    if (!std::ranges::count(GameModel::SLINGSHOT_PER_MODE, _board.levelVO().mode))
        return false;
    // The size of the gap is passed without its sign, so the rig can be active for a player who is
    // far ahead too; isUserAheadFlag tells the two apart.
    activateRig(std::abs(now.lead()));
    return now.isUserAhead();
}

void RigUtils::activateRig(int lag) {
    progressDiff = lag;
    // A lag equal to the margin does not activate it yet.
    rigActive = lag > rigErrorMargin;
}

// Without the forced count the answer rests on the matches of the last check, though the moves are
// current.
bool RigUtils::checkIfUserWasClose(bool forceMatchesCheck) {
    if (forceMatchesCheck)
        matchesLeft = countMatchesLeft();
    willUserPass = pace().isClose();
    return willUserPass;
}

// The verdict is stored in willUserPass whether or not the debug setting is on; the setting
// decides only about the text.
void RigUtils::finishBoard(bool forceMatchesCheck) {
    if (!isInitialized || !_board.cannon().hasGuide())
        return;
    const bool willPass = checkIfUserWasClose(forceMatchesCheck);
    if (!Context::config()["DEBUG_RIG_SYSTEM"].toBool())
        return;
    constexpr Rectangle BOX{620, 610, 100, 12};
    release(_willPass);
    _willPass = showDebugText(BOX, willPass ? "USER WILL PASS: true" : "USER WILL PASS: false", false);
}

// The copy.

void RigUtils::copyBoard() {
    // Replaces the former copy with its marks and predictions. Pointers to its pieces must not be
    // used after this.
    boardCopy.emplace(_board);
}

int RigUtils::checkNumOfMatches() {
    copyBoard();
    return boardCopy->checkNumOfMatches();
}

// Reads the copy as it stands, so checkNumOfMatches, which makes a new one, has to come first, as
// in countMatchesLeft.
int RigUtils::checkCageSingleMatchesNum() {
    return boardCopy->checkCageSingleMatchesNum();
}

std::vector<BoardCopy::Neighbour> RigUtils::getNeighbours(int row, int column, bool markAsChecked,
                                                          bool includeEmptySpaces, bool emptySpacesOnly) {
    return boardCopy->getNeighbours(row, column, markAsChecked, includeEmptySpaces, emptySpacesOnly);
}

std::vector<BoardCopy::Neighbour> RigUtils::getNeighboursByBubble(const Piece& piece, bool markAsChecked,
                                                                  bool includeEmptySpaces, bool emptySpacesOnly) {
    return boardCopy->getNeighboursByBubble(piece, markAsChecked, includeEmptySpaces, emptySpacesOnly);
}

BoardCopy::Pieces RigUtils::getSameGroupNeighbours(int row, int column) const {
    return boardCopy->getSameGroupNeighbours(row, column);
}

BoardCopy::Pieces RigUtils::getSameColoredNeighboursByPosition(int row, int column, int color,
                                                               BoardCopy::Pieces* list) const {
    return boardCopy->getSameColoredNeighboursByPosition(row, column, color, list);
}

void RigUtils::unpopBubbles() {
    boardCopy->unpopBubbles();
}

int RigUtils::countMatchesLeft() {
    const int matches = checkNumOfMatches();
    if (_board.isCageLevel())
        return matches + checkCageSingleMatchesNum();
    // Each frog still to be caught counts as one more match: 12 matches and 4 frogs make 16.
    return _board.levelVO().mode == GameModel::FROG_MODE ? matches + goalLeft() : matches;
}

// The progress check and the merging.

void RigUtils::checkProgress(bool /*update*/) {
    // Until enough moves are used, an attempt that is not easy is merely shown on the overlay. An
    // easy one goes on from the first check.
    if (!hasUsedEnoughShots() && !isEasyEnabled) {
        if (DISPLAY_STATS)
            showStats();
        return;
    }
    if (!IS_LEVEL_RIG || !isRigEnabled())
        return;
    matchesLeft = countMatchesLeft();
    // Has to follow the new count and precede the merging, which depends on both the flag and
    // progressDiff.
    isUserAheadFlag = isUserAhead();
    mergeIfBehind();
    // From the second full check on, an easy attempt recolours off the screen only and uses
    // another threshold. The first one, at the start of the level, may still follow a wider
    // setting, so these lines have to come after the merging.
    passRigChangeColorsOffScreenOnly = true;
    passConnectsThreshold = passConnectsThresholdAfterInit;
    if (DISPLAY_STATS)
        showStats();
    if (Context::config()["DEBUG_RIG_SYSTEM"].toBool() && movesLeft() <= 1)
        finishBoard();
}

bool RigUtils::hasUsedEnoughShots() const {
    const Value& threshold = Context::config()["START_RIG_AFTER_MOVES_PERCENT"];
    // With a threshold of 30 the help starts once 70 percent of the moves or fewer are left.
    // Without a threshold it starts at once.
    return threshold.isNone() || 100 - movesLeftPercent() >= threshold.toInt();
}

void RigUtils::mergeIfBehind() {
    const bool isCageLevel = _board.isCageLevel();
    // checkProgress changes the threshold after its first full pass, so where the two thresholds
    // differ a cage level is merged in that pass alone.
    if (isCageLevel && passConnectsThreshold != passConnectsThresholdCage)
        return;
    const int lead = movesLeftPercent() - matchesLeftPercent();
    // An easy attempt is lifted up to the threshold: with 60 percent of the moves and 70 of the
    // matches left the lead is -10, and a threshold of 5 asks for a reduction of 15.
    if (isEasyEnabled && lead < passConnectsThreshold)
        checkMatchesToConnect(passConnectsThreshold - lead, passRigChangeColorsOffScreenOnly);
    else if (!isUserAheadFlag && progressDiff >= MERGING_LAG)
        checkMatchesToConnect(progressDiff - TOLERATED_LAG, true);
}

// Merges on the copy first. The pieces that come back carry their new colours, which are then
// given to the real bubbles at the same places.
void RigUtils::checkMatchesToConnect(int reduceByPercent, bool offBoardOnly) {
    const std::vector<TaskVO>& tasks = Context::gameModel().tasks;
    // Where a colour has to be collected, that colour is handed to the merger as the one to keep.
    const bool keepsGoalColor = _board.levelVO().mode == GameModel::COLOR_MODE && !tasks.empty();
    if (!boardCopy)
        copyBoard();
    GroupMerger merger(*boardCopy, {.budget = pace().matchesToRemove(reduceByPercent),
                                    .offBoardOnly = offBoardOnly,
                                    .keptColor = keepsGoalColor ? tasks.front().color() : Bubble::NO_COLOR});
    for (const Piece* piece : merger.checkMatchesToConnect())
        changeBubbleColor(piece->place.row, piece->place.column, piece->color);
}

void RigUtils::changeBubbleColor(int row, int column, int color) {
    // A place that holds no bubble on the real board is passed over.
    const auto found = _board.bubbleDictionary().find({row, column});
    if (found != _board.bubbleDictionary().end())
        found->second->recolor(color);
}

// The colour advice.

int RigUtils::getRandomColor() {
    // A result of 0 stands for no advice, here and below.
    if (!isInitialized)
        return 0;
    const bool isCageLevel = _board.isCageLevel();
    const int lead = movesLeftPercent() - matchesLeftPercent();
    // An easy attempt gets advice on cage levels at any time and elsewhere while its lead is
    // small; other attempts get it when the rig is active and the player is not ahead.
    const bool advises = isEasyEnabled ? isCageLevel || lead <= passColorsRigThreshold : rigActive && !isUserAheadFlag;
    if (!advises)
        return 0;

    const Ref<CannonBubble>& loaded = _board.cannon().firstBubble();
    const int loadedColor = loaded ? loaded->color() : 0;
    // The loaded bubble's colour is ruled out, so that the advised one differs from it. A colour
    // advised twice running is ruled out as well: after 2, 2 the third advice has to be another
    // colour, and the count starts again.
    std::vector<int> ruledOut{loadedColor};
    if (lastColorCnt >= MOST_IN_A_ROW) {
        ruledOut.push_back(lastColor);
        lastColorCnt = 0;
    }

    outcomes.clear();
    if (isCageLevel) {
        // A cage level weighs the groups already on the board, without predicting a shot.
        copyBoard();
        measureGroups();
        for (const int color : ruledOut)
            outcomes.erase(color);
    } else {
        // Has to come before checkBoard, since it rebuilds the copy as the board will be after the
        // shot in flight, and checkBoard reads that copy.
        const std::vector<GridPos> spots = getPossibleSpots();
        std::vector<int> colors = getAvailableColors();
        std::erase_if(colors, [&](int color) { return std::ranges::count(ruledOut, color) > 0; });
        for (const GridPos spot : spots) {
            for (const int color : colors)
                checkBoard(spot, color);
        }
    }
    // Empty when no spot was in reach or the ruled-out colours were the only ones.
    if (outcomes.empty())
        return 0;

    const auto longest = [](const auto& each) { return each.second.longestMatch; };
    // checkBoard makes an entry even for a colour that matches nothing, so the best may have
    // length 0. Among equals the first in the container's order wins.
    const int best = std::ranges::max_element(outcomes, {}, longest)->first;
    if (best != lastColor)
        lastColorCnt = 0;
    ++lastColorCnt;
    lastColor = best;
    return best;
}

// Takes a point in the board's coordinates. With the last row at 8, a point in row 10 is still
// looked at and one in row 11 is not; lastBubbleRow comes from the latest generateBoardAfterShot.
BoardCopy::Pieces RigUtils::findNearestBubbles(Point point) const {
    const auto [row, column] = roughPlaceOf(point);
    if (!boardCopy || row > lastBubbleRow + ROWS_IN_REACH_BELOW)
        return {};
    // In a shorter row the rough column is one too high, so one is taken off.
    return boardCopy->around(GridPos{row, column - boardCopy->isShorterRow(row)});
}

bool RigUtils::checkBubbleCollision(Point stagePoint) const {
    const Point point = _board.globalToLocal(stagePoint);
    const auto isTouched = [&](GridPos cell) {
        return distance(point, _board.grid().getCellPosition(cell.row, cell.column)) < Bubble::COLLISION_OFFSET;
    };
    // A piece can fill several cells, and touching one of them is enough.
    return std::ranges::any_of(findNearestBubbles(point),
                               [&](const Piece* piece) { return std::ranges::any_of(piece->cells, isTouched); });
}

void RigUtils::measureGroups() {
    for (const Piece* seed : boardCopy->pieces()) {
        // The flood marks the members of a group as popped, so a group measured from one seed is
        // not measured again from the next.
        if (seed->isPopped)
            continue;
        const auto size =
            static_cast<int>(boardCopy->flood(boardCopy->around(seed->place), matching(seed->color)).size());
        if (size >= 2)
            outcomes[seed->color].longestMatch = std::max(outcomes[seed->color].longestMatch, size);
    }
    // The marks have to be lifted, or the copy would count these pieces as gone in later searches.
    unpopBubbles();
}

// The marks stay, so that a group counts for one landing cell only.
void RigUtils::checkBoard(GridPos spot, int color) {
    Outcome& outcome = outcomes[color];
    const BoardCopy::Pieces touched = boardCopy->around(spot);
    const BoardCopy::Pieces group = boardCopy->flood(touched, [color](const Piece& piece) {
        return piece.color == color && piece.isMatchable && piece.type != Bubble::COCOON_TYPE;
    });
    outcome.longestMatch = std::max(outcome.longestMatch, static_cast<int>(group.size()));
    const auto isItsFrog = [color](const Piece* piece) {
        return piece->type == Bubble::COLLECT_FROG_TYPE && piece->color == color;
    };
    // Replaces the length of the match, so that catching a frog outweighs the usual groups.
    if (_board.levelVO().mode == GameModel::FROG_MODE && std::ranges::any_of(touched, isItsFrog))
        outcome.longestMatch = FROG_OUTCOME;
}

std::vector<int> RigUtils::getAvailableColors(const BubbleDictionary* dictionary) const {
    std::vector<int> colors;
    const auto addColor = [&](int color) {
        if (!std::ranges::count(colors, color))
            colors.push_back(color);
    };
    // A null dictionary means the real board's bubbles.
    for (const auto& [place, bubble] : dictionary ? *dictionary : _board.bubbleDictionary()) {
        if (Bubble::isPlayColor(bubble->color()))
            addColor(bubble->color());
    }
    // The colour of an unfinished task stays available even when no bubble on the board has it.
    for (const TaskVO& task : Context::gameModel().tasks) {
        if (task.taskType == TaskVO::COLOR_TASK && !task.isDone())
            addColor(task.color());
    }
    return colors.empty() ? _board.levelVO().colors : colors;
}

// The empty cells around the lowest piece of each column, as far as they are in view.
std::vector<GridPos> RigUtils::getPossibleSpots() {
    generateBoardAfterShot();
    // One row below the last, as a shot can land there. With the last row at 12 and 10 visible
    // rows, spots from row 3 to row 13 would qualify.
    const int bottomRow = lastBubbleRow + 1;
    const int topRow = bottomRow - Board::VISIBLE_ROWS;
    std::vector<GridPos> spots;
    for (int column = 0; column < Board::MAX_COLUMNS; ++column) {
        const Piece* lowest = nullptr;
        // Searches upwards and stops before row 0, so a column with a piece in that row alone
        // yields no spot.
        for (int row = bottomRow; row >= 1 && !lowest; --row)
            lowest = boardCopy->at({row, column});
        if (!lowest || lowest->place.row < topRow)
            continue;
        for (const GridPos spot :
             placesOf(getNeighbours(lowest->place.row, lowest->place.column, false, false, true))) {
            // Neighbouring columns share empty cells, so a spot found before is left out, as is a
            // place for which the grid has no cell.
            if (spot.row >= topRow && _board.grid().cell(spot.row, spot.column) && !std::ranges::count(spots, spot))
                spots.push_back(spot);
        }
    }
    return spots;
}

// Plays the shot in flight out on the copy: landing, match, frogs and wood, then what hangs loose.
// With no shot, stopping point or free cell it returns early, and the copy stays as the board is
// now.
void RigUtils::generateBoardAfterShot() {
    copyBoard();
    lastBubbleRow = boardCopy->lastBubbleRow;
    const Ref<CannonBubble>& shot = _board.cannon().shotBubble();
    if (!shot)
        return;
    GuideLine& guide = _board.cannon().guide();
    guide.checkPredictBubble(shot->angle, 0);
    if (!guide.bubbleStopPoint)
        return;
    const CellVO* cell = findNearestEmptySpot(_board.globalToLocal(*guide.bubbleStopPoint));
    if (!cell)
        return;

    const GridPos place{cell->row, cell->column};
    const int color = shot->color();
    // This goes to the real grid, whereas the pieces are added and removed on the copy.
    _board.grid().addRow(place.row);
    const BoardCopy::Pieces group = checkForMatch({&boardCopy->add({.place = place, .color = color})});
    // With fewer than three the shot just stays, but the loop still runs, because a frog next to
    // it reacts to its colour even without a match.
    const bool pops = group.size() >= SMALLEST_MATCH;
    for (const Piece* member : group) {
        for (Piece* near : boardCopy->around(*member)) {
            // Members of the group carry the flood's mark and are no neighbours to act on; they
            // are removed below, once their surroundings have been handled.
            if (near->isPopped)
                continue;
            const bool isFrog = near->type == Bubble::COLLECT_FROG_TYPE;
            if ((isFrog && near->color == color) || (pops && near->type == Bubble::WOOD_TYPE && !near->isProtected))
                boardCopy->remove(*near);
            else if (isFrog)
                predictFrogColor(*near, color);
        }
        if (pops)
            boardCopy->remove(*member);
    }
    // Only after the removals above can pieces have lost their hold, so this step has to follow
    // them.
    for (const Piece* piece : checkForLooseBubbles())
        boardCopy->remove(*piece);
    unpopBubbles();

    // The shot may have added a row and the removals may have cleared some. A piece counts by its
    // lowest cell: one that fills rows 6 and 7 gives 7. An empty board gives 0.
    lastBubbleRow = 0;
    for (const Piece* piece : boardCopy->pieces())
        lastBubbleRow = std::max(lastBubbleRow, std::ranges::max(piece->cells).row);
    boardCopy->lastBubbleRow = lastBubbleRow;
}

CellVO* RigUtils::findNearestEmptySpot(Point point) {
    CellVO* nearest = nullptr;
    double nearestDistance = 0;
    const auto [row, column] = roughPlaceOf(point);
    // Looks two steps out through empty cells, which brings in the rough place itself, when it is
    // empty, and makes up for its inexact column. The closest cell wins; without an empty
    // neighbour the result is null.
    for (const GridPos inner : placesOf(getNeighbours(row, column, false, false, true))) {
        for (const GridPos place : placesOf(getNeighbours(inner.row, inner.column, false, false, true))) {
            CellVO* cell = _board.grid().cell(place.row, place.column);
            if (cell && (!nearest || distance(point, cell->position) < nearestDistance)) {
                nearest = cell;
                nearestDistance = distance(point, cell->position);
            }
        }
    }
    return nearest;
}

BoardCopy::Pieces RigUtils::checkForMatch(const BoardCopy::Pieces& list, bool matchSpiders, bool matchCocoons) {
    if (list.empty())
        return {};
    // The first piece of the list sets the colour for the whole search. Spiders and cocoons join
    // only when the caller asks for them.
    const int color = list.front()->color;
    return boardCopy->flood(list, [=](const Piece& piece) {
        return piece.color == color && piece.isMatchable && (matchSpiders || piece.type != Bubble::SPIDER_TYPE) &&
               (matchCocoons || piece.type != Bubble::COCOON_TYPE);
    });
}

BoardCopy::Pieces RigUtils::checkForLooseBubbles() {
    return boardCopy->checkForLooseBubbles(!_board.isCageLevel());
}

// The real frog is told, so that it follows the prediction.
void RigUtils::predictFrogColor(Piece& frog, int shotColor) {
    const Ref<Frog> real = as<Frog>(_board.grid().bubbleAt(frog.place.row, frog.place.column));
    // A frog that already has its next colour keeps it, so repeated predictions do not draw again.
    if (!real || real->nextColor != Bubble::NO_COLOR)
        return;
    std::vector<int> others = _board.levelVO().colors;
    // Of the level colours 1 to 4, a shot of 2 at a frog of 3 leaves 1 and 4 to draw from. If none
    // is left, the frog stays as it is.
    std::erase_if(others, [&](int other) { return other == shotColor || other == frog.color; });
    if (const std::optional<int> next = ArrayUtil::getRandomElement(others))
        frog.color = real->nextColor = *next;
}

// The developer's overlay.

void RigUtils::showStats() {
    constexpr Rectangle BOX{2, 300, 220, 200};
    const AttemptHistory& history = _mode.history;
    std::string text = fmt::format("Board finished: {}%\nRows left: {}\nBubbles left: {}\nTask left: {}\n"
                                   "Matches left: {}\nMoves left: {}\n",
                                   100 - matchesLeftPercent(), _board.lastBubbleRow + 1, _board.grid().bubbles().size(),
                                   goalLeft(), matchesLeft, movesLeft());
    text += fmt::format("IS PLAYER AHEAD: {}\n", isUserAheadFlag);
    text += fmt::format("RIG ACTIVE (+-{}%): {}\n", rigErrorMargin, rigActive);
    text += fmt::format("Failed attempts: {}\nClose attempts: {}\nSince first, last attempt: {:.0f} s, {:.0f} s\n"
                        "Session attempts: {}\n",
                        history.failures, history.closeFailures, history.secondsSinceFirst, history.secondsSinceLast,
                        history.sessionAttempts);
    text += fmt::format("Rig Mode: {}{}", _mode.reason, questSuffix());
    // The same condition as in hasUsedEnoughShots, put as moves left: a threshold of 30 reads as
    // 70.
    if (!isEasyEnabled && !hasUsedEnoughShots())
        text += fmt::format("\n[disabled till moves % <= {}]",
                            100 - Context::config()["START_RIG_AFTER_MOVES_PERCENT"].toInt());
    // The text is built anew each time, so the former overlay has to go or the two would lie over
    // each other.
    release(_stats);
    _stats = showDebugText(BOX, text, true);
}

} // namespace lumbrook
