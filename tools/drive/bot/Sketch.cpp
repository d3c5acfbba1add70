/*
 * Simulates shots on a flat copy of the grid and puts a number on the outcome. The constructor
 * turns each bubble into a `Piece` with a role, colours and a worth, raised near goals.
 * `obstacleAt()` and `nearestFreePlace()` find a landing, and `play()` then changes the pieces:
 * the shot is caught, matches or sets off its neighbours, and `withDrop()` removes what no longer
 * hangs. Worth is collected as pieces are removed, so a piece must leave through `remove()` to
 * count, and it counts once.
 */
#include "drive/bot/Sketch.h"

#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"

namespace lumbrook::drive {

namespace {

using B = BubbleTypes;

// One border cell on either side of a row. Border cells are `OffBoard`, so looking at the
// neighbours of a real cell needs no bounds checks.
constexpr int STRIDE = Board::MAX_COLUMNS + 2;
constexpr int SPARE_ROWS = 3;
constexpr Point SLOT = Bubble::BUBBLE_SLOT_SIZE;
constexpr std::size_t MATCH = 3;
constexpr std::size_t FALLING_WEBS = 5;
constexpr int LADYBUG_REACH = 2;

constexpr float PLAIN_WORTH = 0.7;
constexpr float GOAL_COLOR_WORTH = 3;
constexpr float IN_THE_WAY_WORTH = 2.5; // Of what touches a goal. It fades with the distance.
constexpr double IN_THE_WAY_CELLS = 5;
constexpr float PEST_WORTH = 3;
constexpr float GOAL_WORTH = 10;
constexpr float SHOT_WORTH = 5;

constexpr double CLUTTER_COST = 0.8;
constexpr double COVERING_COST = 0.1; // Of the worth of what a stray shot sticks to.
constexpr double PAIR_SHARE = 0.3;    // Of what the next shot of that colour would bring.
constexpr double NUDGE_WORTH = 0.8;   // Of a step towards being rid of something.

// Colour 3 gives 8. A colour that cannot match gives 0 and so shares a bit with nothing. The
// result has room for colours 0 to 7 only.
std::uint8_t bitOf(int color) {
    return B::isMatchColor(color) ? 1 << color : 0;
}

bool isGoal(const Bubble& bubble) {
    return B::isBeeType(bubble.type()) || bubble.is(B::COLLECT_NUT_TYPE, B::COLLECT_FROG_TYPE, B::CAGE_TYPE);
}

float worthOf(const Bubble& bubble) {
    // A goal of several cells is worth 20 in all, shared among them: 5 for each of four cells. A
    // goal of one cell is worth 10.
    if (isGoal(bubble))
        return bubble.connectedBubbles.size() > 1 ? 2 * GOAL_WORTH / bubble.connectedBubbles.size() : GOAL_WORTH;
    if (bubble.is(B::SUPPLIER_TYPE, B::FIRESTARTER_TYPE))
        return 2 * SHOT_WORTH;
    const bool isPest = bubble.isBitten() || bubble.is(B::RACOON_TYPE, B::SPAWNER_TYPE, B::SPIDER_TYPE, B::LOCK_TYPE,
                                                       B::TOAD_TYPE, B::PROTECTOR_TYPE, B::FREEZER_TYPE);
    const bool isWanted = bubble.isColorTaskCompatible() && BoardUtils::isCarrot(bubble.color());
    return (isWanted ? GOAL_COLOR_WORTH : PLAIN_WORTH) + (isPest ? PEST_WORTH : 0);
}

} // namespace

Sketch::Sketch(Board& board)
    : _rows(board.grid().getLastRow() + 1 + SPARE_ROWS), _lastRow(board.grid().getLastRow()),
      _startsShort(board.grid().isShorterRow(0)), _topRowHolds(!board.isCageLevel()) {
    // The extra two rows are the border above and below. With a last row of 9 there are 13 real
    // rows, 0 to 12, which leaves room for shots that land below the lowest bubble.
    _pieces.resize((_rows + 2) * STRIDE);
    for (int row = 0; row < _rows; ++row) {
        // A shorter row has one column less; its last cell stays `OffBoard`.
        for (int column = 0; column < Board::MAX_COLUMNS - isShorterRow(row); ++column) {
            const CellVO* cell = board.grid().cell(row, column);
            Piece& piece = _pieces[indexOf({row, column})];
            // A bubble that is already due to pop counts as gone. The chain is noted even for a
            // free cell, since `play()` gives nothing for a shot that lands there.
            piece = cell && cell->bubble && !cell->bubble->toPop ? pieceOf(*cell->bubble) : Piece{Role::Free};
            piece.isChain = cell && cell->isCageOccupied;
        }
    }

    // Bonuses are gathered apart from the worths because a piece near several goals gets the
    // largest bonus, not their sum.
    std::vector<float> bonuses(_pieces.size());
    for (const Ref<Bubble>& bubble : board.grid().bubbles())
        if (isGoal(*bubble))
            weighTheWayTo(*bubble, bonuses);
    for (std::size_t index = 0; index < _pieces.size(); ++index)
        if (_pieces[index].isThere())
            _pieces[index].worth += bonuses[index];
}

Sketch::Piece Sketch::pieceOf(const Bubble& bubble) {
    static const std::map<B::Type, Role> ROLES{
        {B::COLLECT_FROG_TYPE, Role::Frog},
        {B::CAGE_TYPE, Role::Cage},
        {B::GHOST_TYPE, Role::Ghost},
        {B::BOMB_TYPE, Role::Bomb},
        {B::LADYBUG_TYPE, Role::Ladybug},
        {B::FIREFLY_TYPE, Role::Firefly},
        {B::SUPPLIER_TYPE, Role::Gift},
        {B::FIRESTARTER_TYPE, Role::Gift},
        {B::CRYSTAL_BALL_TYPE, Role::Gift},
        {B::TOAD_TYPE, Role::Toad},
        {B::SPIDERS_TYPE, Role::Web},
        {B::PORCUPINE_TYPE, Role::Porcupine},
        {B::SPIDER_NEST_TYPE, Role::SpiderNest},
        {B::CATERPILLAR_TYPE, Role::Caterpillar},
        {B::WOOD_TYPE, Role::Wood},
        {B::FEATHER_TYPE, Role::Feather},
        {B::MYSTERY_TYPE, Role::Sealed},
        {B::MULTICOLOR_TYPE, Role::Sealed},
        {B::COCOON_TYPE, Role::Sealed},
    };
    Piece piece{.role = Role::Plain, .isTough = !bubble.isDestroyable(), .worth = worthOf(bubble)};
    // Every cell that holds the same bubble gets the same item, which is how `remove()` finds the
    // rest of a frog.
    piece.item = indexOf(bubble.place());
    // The order matters: a bee stays a bee even when frozen, while ice hides any other kind. A
    // protected bubble does not act by its type and stays `Plain`.
    if (B::isBeeType(bubble.type()))
        piece.role = Role::Bee;
    else if (bubble.isFrozen())
        piece.role = Role::Sealed;
    else if (const auto found = ROLES.find(bubble.type()); found != ROLES.end() && !bubble.isProtected())
        piece.role = found->second;
    // A frog keeps its colours for the comparison in `playNeighbour()`, matchable or not. Sealed
    // pieces get none, so no group runs through them.
    if (piece.role == Role::Frog || (bubble.isMatchable() && piece.role != Role::Sealed))
        piece.colors = bitOf(bubble.color1()) | bitOf(bubble.color2());
    return piece;
}

/// Bees and the cage are cut loose, so what is around them counts; the others are reached from below.
void Sketch::weighTheWayTo(const Bubble& goal, std::vector<float>& bonuses) const {
    const bool isCutLoose = !goal.is(B::COLLECT_NUT_TYPE, B::COLLECT_FROG_TYPE);
    for (const GridPos own : goal.connectedBubbles.empty() ? std::vector{goal.place()} : goal.connectedBubbles) {
        for (int index = 0; index < std::ssize(_pieces); ++index) {
            if (!_pieces[index].isThere() || index == indexOf(own))
                continue;
            const Point away = positionOf(placeOf(index)) - positionOf(own);
            // Rows count downwards, so a positive `away.y` is below the goal. For goals reached
            // from below that distance is shortened, which lets the bonus reach further down.
            const double cells = Point{away.x, away.y * (away.y > 0 && !isCutLoose ? 0.6 : 1)}.length() / SLOT.x;
            // The bonus falls off with the square: at 1 cell it is the full 2.5 for a weight of 1,
            // at 3.5 cells nearness is 0.5 and the bonus 0.625, and from 6 cells on it is 0.
            const double nearness = std::max(0.0, 1 - (cells - 1) / IN_THE_WAY_CELLS);
            const double weight = goal.is(B::CAGE_TYPE) ? 2 : isCutLoose || away.y > 0 ? 1 : 0.4;
            bonuses[index] = std::max<float>(bonuses[index], IN_THE_WAY_WORTH * weight * nearness * nearness);
        }
    }
}

// Geometry. It follows BoardGrid, rounding included, so that a shot lands where it was meant to.

int Sketch::indexOf(GridPos place) {
    return (place.row + 1) * STRIDE + place.column + 1;
}

GridPos Sketch::placeOf(int index) {
    return {index / STRIDE - 1, index % STRIDE - 1};
}

bool Sketch::contains(GridPos place) const {
    // This lets through the last column of a shorter row, where there is no cell. Callers must
    // also look at the role, which is `OffBoard` there.
    return place.row >= 0 && place.row < _rows && place.column >= 0 && place.column < Board::MAX_COLUMNS;
}

Point Sketch::positionOf(GridPos place) const {
    return {(place.column + (isShorterRow(place.row) ? 0.5 : 0)) * SLOT.x, place.row * SLOT.y};
}

GridPos Sketch::roughPlaceOf(Point point) const {
    // Rounds with `floor` because a cast alone would cut towards zero: -0.6 must become -1, not 0.
    // The half-slot shift of shorter rows is left to the callers.
    return {static_cast<int>(std::floor(point.y / SLOT.y + 0.5)), static_cast<int>(std::floor(point.x / SLOT.x + 0.5))};
}

std::array<int, 6> Sketch::around(int index) const {
    // A shorter row sits half a slot to the right, so its diagonal neighbours are in the same
    // column and the next; for a longer row they are in the previous column and the same. The
    // index must not be a border cell, or the result may leave the array.
    const int right = isShorterRow(index / STRIDE - 1) ? index + 1 : index;
    return {index + 1, right + STRIDE, right + STRIDE - 1, index - 1, right - STRIDE - 1, right - STRIDE};
}

std::optional<GridPos> Sketch::obstacleAt(Point point) const {
    // Most of a flight is below the bubbles, and this skips the search there. It relies on
    // `_lastRow`, which `play()` raises when a shot settles lower.
    if (point.y > _lastRow * SLOT.y + Bubble::COLLISION_OFFSET)
        return std::nullopt;
    const auto [row, column] = roughPlaceOf(point);
    for (const GridPos place : placesAround({row, column - isShorterRow(row)}, isShorterRow(row))) {
        if (!contains(place))
            continue;
        const Piece& piece = _pieces[indexOf(place)];
        if (piece.isThere() && piece.role != Role::Feather &&
            distance(positionOf(place), point) < Bubble::COLLISION_OFFSET)
            return place;
    }
    return std::nullopt;
}

std::optional<GridPos> Sketch::nearestFreePlace(Point point) const {
    const GridPos rough = roughPlaceOf(point);
    std::optional<GridPos> nearest;
    // Also the limit: a place two slots away or further is not taken.
    double nearestDistance = 2 * SLOT.x;
    for (int row = rough.row - 1; row <= rough.row + 1; ++row) {
        for (int column = rough.column - 1; column <= rough.column + 1; ++column) {
            if (!contains({row, column}))
                continue;
            const Role role = _pieces[indexOf({row, column})].role;
            const double away = distance(positionOf({row, column}), point);
            if ((role == Role::Free || role == Role::Feather) && away < nearestDistance) {
                nearest = {row, column};
                nearestDistance = away;
            }
        }
    }
    return nearest;
}

// Searches.

template <class Test>
Sketch::Indices Sketch::flood(Indices from, Test joins) const {
    std::vector<char> isReached(_pieces.size());
    for (const int index : from)
        isReached[index] = true;
    // `from` is both the queue and the result. It grows during the loop, so it is walked by index,
    // as `push_back` may move its storage. The starting pieces are kept without being tested.
    for (std::size_t next = 0; next < from.size(); ++next)
        for (const int index : around(from[next]))
            if (joins(_pieces[index]) && !std::exchange(isReached[index], true))
                from.push_back(index);
    return from;
}

Sketch::Indices Sketch::groupOf(int index, std::uint8_t colors) const {
    // One shared colour is enough to join, but the search goes on with the colours it began with,
    // so a two-coloured piece does not spread its second one. Frogs have colours but never join.
    return flood({index}, [colors](const Piece& piece) { return (piece.colors & colors) && piece.role != Role::Frog; });
}

bool Sketch::touches(int index, Role role) const {
    return std::ranges::any_of(around(index), [&](int other) { return _pieces[other].role == role; });
}

// What happens to the pieces.

double Sketch::remove(int index) {
    // The cell is emptied before anything spreads from it, so two bombs side by side do not set
    // each other off forever. Removing a free cell yields 0, which lets callers name a cell twice.
    const Piece piece = std::exchange(_pieces[index], {.role = Role::Free, .isChain = _pieces[index].isChain});
    double worth = piece.worth;
    if (piece.role == Role::Frog || piece.role == Role::Bomb) {
        for (const int other : around(index))
            if (piece.role == Role::Bomb)
                worth += blast(other);
            else if (_pieces[other].item == piece.item)
                worth += remove(other);
    } else if (piece.role == Role::Ladybug) {
        // A row's end is followed by two border cells, its own and that of the next row. A reach
        // of 2 therefore cannot spill into another row, but 3 could.
        for (int step = -LADYBUG_REACH; step <= LADYBUG_REACH; ++step)
            worth += blast(index + step);
    }
    return worth;
}

double Sketch::blast(int index) {
    return _pieces[index].isThere() && !_pieces[index].isTough ? remove(index) : 0;
}

double Sketch::pop(const Indices& group) {
    double worth = 0;
    for (const int index : group) {
        worth += remove(index);
        // Wood goes with the match, while a sealed piece stays and earns 0.4 for each popped cell
        // that it touches.
        for (const int other : around(index))
            if (_pieces[other].role == Role::Wood)
                worth += remove(other);
            else if (_pieces[other].role == Role::Sealed)
                worth += NUDGE_WORTH / 2;
    }
    return worth;
}

/// Lets what is loose fall, and adds its worth to that of what made it so.
double Sketch::withDrop(double worth) {
    Indices anchors;
    for (int index = 0; index < std::ssize(_pieces); ++index) {
        const Piece& piece = _pieces[index];
        const bool isHanger = piece.role == Role::Frog || piece.role == Role::Cage || piece.role == Role::Ghost;
        // Frogs, cages and ghosts hold themselves up. Indices below two strides are the border row
        // and row 0, which holds only when there is no cage.
        if (isHanger || (_topRowHolds && piece.isThere() && index < 2 * STRIDE))
            anchors.push_back(index);
    }
    std::vector<char> isHeld(_pieces.size());
    const Indices held = flood(std::move(anchors), [](const Piece& piece) { return piece.isThere(); });
    for (const int index : held)
        isHeld[index] = true;

    // Without a top row, a single held cell means that nothing hangs on the anchor any more.
    if (!_topRowHolds && held.size() == 1)
        worth += GOAL_WORTH; // The cage is free.
    for (int index = 0; index < std::ssize(_pieces); ++index)
        if (_pieces[index].isThere() && !isHeld[index])
            worth += remove(index);
    return worth;
}

// A shot.

double Sketch::play(Shot shot, const Landing& landing) {
    const int index = indexOf(landing.place);
    if (_pieces[index].isChain)
        return 0;
    if (shot.kind != Shot::Kind::Plain)
        return withDrop(playSpecial(shot.kind, index));
    // Must come before the shot is placed, because a caught shot neither matches nor touches off
    // its neighbours.
    if (const std::optional<double> worth = playCaught(index, landing))
        return *worth;

    const std::uint8_t colors = bitOf(shot.color);
    // The shot has a worth of 0, so popping it adds nothing.
    _pieces[index] = {.role = Role::Plain, .colors = colors};
    _lastRow = std::max(_lastRow, landing.place.row);
    double worth = playMatch(index);
    for (const int neighbour : around(index))
        worth += playNeighbour(neighbour, index, colors);
    if (landing.hit && _pieces[indexOf(*landing.hit)].role == Role::SpiderNest)
        worth -= SHOT_WORTH;
    // A shot that is gone has popped or set something off, so bubbles may have come loose. One
    // that stays is judged by what it may lead to.
    return _pieces[index].isThere() ? worth + prospectsOf(index) : withDrop(worth);
}

/// Toads and webs take a shot before it can match.
std::optional<double> Sketch::playCaught(int index, const Landing& landing) {
    if (landing.hit && _pieces[indexOf(*landing.hit)].role == Role::Toad)
        return NUDGE_WORTH;
    if (!touches(index, Role::Web))
        return std::nullopt;
    // The shot itself turns into web and counts: with four joined webs it makes five, and all of
    // them fall. With three it brings 0.
    _pieces[index] = {Role::Web};
    const Indices webs = flood({index}, [](const Piece& piece) { return piece.role == Role::Web; });
    return webs.size() < FALLING_WEBS ? 0 : withDrop(pop(webs));
}

double Sketch::playMatch(int index) {
    const Indices group = groupOf(index, _pieces[index].colors);
    // A caterpillar in the group spoils the match at any size. All members lose their colours but
    // keep their worth: a shot, a caterpillar and one more bubble cost 2.4.
    if (std::ranges::none_of(group, [&](int member) { return _pieces[member].role == Role::Caterpillar; }))
        return group.size() >= MATCH ? pop(group) : 0;
    for (const int member : group)
        _pieces[member] = {.role = Role::Plain, .worth = _pieces[member].worth};
    return -CLUTTER_COST * static_cast<double>(group.size());
}

double Sketch::playSpecial(Shot::Kind kind, int index) {
    double worth = 0;
    for (const int other : around(index)) {
        if (_pieces[other].role == Role::Frog)
            worth += remove(other);
        else if (kind == Shot::Kind::Fire)
            worth += blast(other);
        else if (_pieces[other].colors)
            worth += pop(groupOf(other, _pieces[other].colors));
    }
    return worth;
}

double Sketch::playNeighbour(int neighbour, int index, std::uint8_t colors) {
    double worth = 0;
    switch (_pieces[neighbour].role) {
    case Role::Frog:
        // The colours must be equal, not just overlap, so a frog of two colours does not answer to
        // a shot of one.
        return _pieces[neighbour].colors == colors ? remove(neighbour) + remove(index) : 0;
    case Role::Firefly:
        // `blast()` spares tough pieces of that colour. The firefly and the shot are then removed
        // below, as for a bomb.
        for (int other = indexOf({std::max(0, _lastRow - Board::VISIBLE_ROWS), 0}); other < std::ssize(_pieces);
             ++other)
            if (_pieces[other].colors == colors)
                worth += blast(other);
        [[fallthrough]];
    case Role::Bomb:
    case Role::Ladybug:
    case Role::Gift:
        return worth + remove(neighbour) + remove(index);
    case Role::Porcupine:
        return remove(index);
    case Role::Sealed:
        // Given for touching alone. If the shot also pops, `pop()` adds the other half.
        return NUDGE_WORTH / 2;
    default:
        return 0;
    }
}

/// What a shot that stays on the board promises, if it has made a pair, less what it now stands in the way of.
double Sketch::prospectsOf(int index) const {
    double worth = -CLUTTER_COST;
    // Two neighbours worth 0.7 and 3 cost 0.37, so a shot that pairs with nothing there comes to
    // -1.17.
    for (const int neighbour : around(index))
        worth -= COVERING_COST * _pieces[neighbour].worth;
    if (const Indices group = groupOf(index, _pieces[index].colors); group.size() > 1) {
        // The pair is popped on a copy, as if the third bubble had come. With one plain neighbour
        // of 0.7 and nothing falling, the clutter cost is returned and 0.21 added, which leaves
        // 0.14 after the 0.07 for covering it.
        Sketch later = *this;
        worth += CLUTTER_COST + PAIR_SHARE * later.withDrop(later.pop(group));
    }
    return worth;
}

} // namespace lumbrook::drive
