/*
 * Advises a colour by copying the board, playing the flying shot on the copy and measuring what
 * each colour could match. advise() drives it all: cage levels are judged by the groups already
 * there, the others by the empty cells where the next shot could land. The copy outlives the call,
 * and checkBubbleCollision() tests against it until the next advice replaces it. The last colour
 * and its count carry over between calls to limit repeats. The simulation also reaches the real
 * board: it calls for a grid row, runs the guide line and may settle a frog's next colour.
 */
#include "single/view/game/assistance/ColorAdvisor.h"

#include "core/utils/ArrayUtil.h"
#include "platform/data/Numbers.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/vos/LevelVO.h"
#include "single/view/game/Board.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/elements/taskBubbles/Frog.h"
#include "single/view/game/launcher/GuideLine.h"

#include <algorithm>
#include <set>

namespace lumbrook {

namespace {

using Piece = BoardCopy::Piece;

constexpr int MOST_IN_A_ROW = 2;
constexpr std::size_t SMALLEST_MATCH = 3;
/// Catching a frog is worth a match of this length.
constexpr int FROG_OUTCOME = 20;

// Takes no account of the sideways shift between rows, so the callers use it as a starting point
// and search around it.
GridPos roughPlaceOf(Point point) {
    return {roundToInt(point.y / Bubble::BUBBLE_SLOT_SIZE.y), roundToInt(point.x / Bubble::BUBBLE_SLOT_SIZE.x)};
}

BoardCopy::Test matching(int color) {
    return [color](const Piece& piece) { return piece.color == color && piece.isMatchable; };
}

} // namespace

int ColorAdvisor::advise() {
    const Ref<CannonBubble>& loaded = _board.cannon().firstBubble();
    std::vector<int> ruledOut{loaded ? loaded->color() : 0};
    // After two equal answers the colour sits out one call and the count restarts: after 3 and 3,
    // the next answer cannot be 3.
    if (_lastColorCnt >= MOST_IN_A_ROW) {
        ruledOut.push_back(_lastColor);
        _lastColorCnt = 0;
    }

    _copy.emplace(_board);
    Outcomes outcomes;
    if (_board.isCageLevel()) {
        outcomes = measureGroups();
    } else {
        generateBoardAfterShot();
        outcomes = measureLandings(getAvailableColors());
    }
    for (const int color : ruledOut)
        outcomes.erase(color);
    if (outcomes.empty())
        return 0;

    // Colours are visited in ascending order and the first maximum wins, so of colours 2 and 5
    // with equal matches 2 is named.
    const int best = std::ranges::max_element(outcomes, {}, &Outcomes::value_type::second)->first;
    // The exchange stores the new colour and hands back the old one for the comparison.
    _lastColorCnt = best == std::exchange(_lastColor, best) ? _lastColorCnt + 1 : 1;
    return best;
}

bool ColorAdvisor::checkBubbleCollision(Point stagePoint) const {
    const Point point = _board.globalToLocal(stagePoint);
    const auto [row, column] = roughPlaceOf(point);
    const auto isTouched = [&](GridPos cell) {
        return distance(point, _board.grid().getCellPosition(cell.row, cell.column)) < Bubble::COLLISION_OFFSET;
    };
    // Before the first advice there is no copy, and the answer is false. The distance is tested
    // for every cell of a piece, as a wide one may be near the point with just one of them.
    return _copy &&
           std::ranges::any_of(_copy->around(GridPos{row, column - _copy->isShorterRow(row)}),
                               [&](const Piece* piece) { return std::ranges::any_of(piece->cells, isTouched); });
}

ColorAdvisor::Outcomes ColorAdvisor::measureGroups() {
    Outcomes outcomes;
    for (const Piece* seed : _copy->pieces()) {
        // The marks make later members of a measured group find nothing new. Lone bubbles stay
        // below 2 and leave their colour without an outcome.
        const auto size = static_cast<int>(_copy->flood(_copy->around(seed->place), matching(seed->color)).size());
        if (size >= 2)
            outcomes[seed->color] = std::max(outcomes[seed->color], size);
    }
    return outcomes;
}

// The marks stay, so that a group counts for one landing cell only.
ColorAdvisor::Outcomes ColorAdvisor::measureLandings(const std::vector<int>& colors) {
    const bool catchesFrogs = _board.levelVO().mode == GameModel::FROG_MODE;
    Outcomes outcomes;
    for (const GridPos spot : getPossibleSpots()) {
        const BoardCopy::Pieces touched = _copy->around(spot);
        for (const int color : colors) {
            // Starting from all the neighbours at once adds up groups that the shot would join:
            // two reds on one side and three on the other give 5. The shot itself is not counted.
            const BoardCopy::Pieces group = _copy->flood(touched, [color](const Piece& piece) {
                return piece.color == color && piece.isMatchable && piece.type != Bubble::COCOON_TYPE;
            });
            outcomes[color] = std::max(outcomes[color], static_cast<int>(group.size()));
            const auto isItsFrog = [color](const Piece* piece) {
                return piece->type == Bubble::COLLECT_FROG_TYPE && piece->color == color;
            };
            // The frog needs no match, just contact with its own colour. A later spot raises this
            // score only with a match of more than 20.
            if (catchesFrogs && std::ranges::any_of(touched, isItsFrog))
                outcomes[color] = FROG_OUTCOME;
        }
    }
    return outcomes;
}

// Reads the real board rather than the copy, so a colour that the flying shot would clear away can
// still be proposed.
std::vector<int> ColorAdvisor::getAvailableColors() const {
    std::set<int> colors;
    for (const auto& [place, bubble] : _board.bubbleDictionary())
        colors.insert(bubble->color());
    for (const TaskVO& task : Context::gameModel().tasks) {
        if (!task.isDone())
            colors.insert(task.color());
    }
    std::erase_if(colors, [](int color) { return !Bubble::isPlayColor(color); });
    return colors.empty() ? _board.levelVO().colors : std::vector(colors.begin(), colors.end());
}

// The empty cells around the lowest piece of each column, as far as they are in view.
std::vector<GridPos> ColorAdvisor::getPossibleSpots() const {
    const int bottomRow = _copy->lastBubbleRow + 1;
    const int topRow = bottomRow - Board::VISIBLE_ROWS;
    std::vector<GridPos> spots;
    for (int column = 0; column < Board::MAX_COLUMNS; ++column) {
        const Piece* lowest = nullptr;
        // On a short board topRow is zero or less. The scan still ends at row 1, so a column with
        // nothing but its top bubble offers no spots of its own.
        for (int row = bottomRow; row >= std::max(topRow, 1) && !lowest; --row)
            lowest = _copy->at({row, column});
        if (!lowest)
            continue;
        for (const GridPos spot : _copy->emptyPlacesAround(lowest->place)) {
            if (spot.row >= topRow && _board.grid().cell(spot.row, spot.column) && !std::ranges::count(spots, spot))
                spots.push_back(spot);
        }
    }
    return spots;
}

// When nothing is flying, or no stopping place is found, the copy stays as the board is now.
void ColorAdvisor::generateBoardAfterShot() {
    const Ref<CannonBubble>& shot = _board.cannon().shotBubble();
    if (!shot)
        return;
    GuideLine& guide = _board.cannon().guide();
    guide.checkPredictBubble(shot->angle, 0);
    if (!guide.bubbleStopPoint)
        return;
    const std::optional<GridPos> place = findNearestEmptySpot(_board.globalToLocal(*guide.bubbleStopPoint));
    if (!place)
        return;

    // This goes to the real grid, not the copy. getPossibleSpots() later accepts only cells that
    // the real grid has.
    _board.grid().addRow(place->row);
    land(*place, shot->color());
    // Also clears the marks that land() left, without which the measuring would pass those pieces
    // over.
    _copy->removeLoosePieces(true);
    // Pieces may have gone from the bottom, so the last row is worked out anew, from every cell of
    // each piece.
    _copy->lastBubbleRow = 0;
    for (const Piece* piece : _copy->pieces())
        _copy->lastBubbleRow = std::max(_copy->lastBubbleRow, std::ranges::max(piece->cells).row);
}

// Searches two steps out from the rough place, through empty cells only. Of equally distant cells
// the first one found stays.
std::optional<GridPos> ColorAdvisor::findNearestEmptySpot(Point point) const {
    std::optional<GridPos> nearest;
    double nearestDistance = 0;
    for (const GridPos inner : _copy->emptyPlacesAround(roughPlaceOf(point))) {
        for (const GridPos place : _copy->emptyPlacesAround(inner)) {
            const CellVO* cell = _board.grid().cell(place.row, place.column);
            if (cell && (!nearest || distance(point, cell->position) < nearestDistance)) {
                nearest = place;
                nearestDistance = distance(point, cell->position);
            }
        }
    }
    return nearest;
}

void ColorAdvisor::land(GridPos place, int color) {
    // The shot joins the copy as an ordinary piece and seeds its own group. With two connected
    // reds a red shot makes 3 and pops; with one it makes 2 and stays.
    const BoardCopy::Pieces group = _copy->flood({&_copy->add({.place = place, .color = color})}, matching(color));
    const bool pops = group.size() >= SMALLEST_MATCH;
    for (const Piece* member : group) {
        for (Piece* near : _copy->around(*member)) {
            const bool isFrog = near->type == Bubble::COLLECT_FROG_TYPE;
            // A frog of the shot's colour goes even when nothing pops, while wood needs a pop.
            if ((isFrog && near->color == color) || (pops && near->type == Bubble::WOOD_TYPE && !near->isProtected))
                _copy->remove(*near);
            else if (isFrog)
                predictFrogColor(*near, color);
        }
        if (pops)
            _copy->remove(*member);
    }
}

// The real frog is told, so that it follows the prediction.
void ColorAdvisor::predictFrogColor(Piece& frog, int shotColor) {
    // A frog whose next colour is already settled keeps it, so contact with several members of the
    // group does not draw again.
    const Ref<Frog> real = as<Frog>(_board.grid().bubbleAt(frog.place.row, frog.place.column));
    if (!real || real->nextColor != Bubble::NO_COLOR)
        return;
    // With level colours 1, 2 and 3, a shot of 1 and a frog of 2 leave only 3. If none is left,
    // the frog keeps its colour.
    std::vector<int> others = _board.levelVO().colors;
    std::erase_if(others, [&](int other) { return other == shotColor || other == frog.color; });
    if (const std::optional<int> next = ArrayUtil::getRandomElement(others))
        frog.color = real->nextColor = *next;
}

} // namespace lumbrook
