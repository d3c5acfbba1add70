/*
 * Fills a painted canvas with goals first and then elements, and says what goal results. `furnish`
 * drives it: `spread` asks `findSpot` for the best place near a target row, `hasRoom` rejects
 * crowded ones, and `write` puts the code into the canvas before the next search, which then has
 * to keep clear of it. Nothing is taken back on failure, so a canvas for which `furnish` gives
 * none may be partly filled.
 */
#include "compose/Furnisher.h"

#include "single/model/levels/Serializer.h"

namespace lumbrook::levels {

namespace {

using Setting = Ingredient::Setting;

// Merits are counted in rows: a seat makes up for being four rows further from the wanted one.
constexpr double SEAT_MERIT = 4;
constexpr double USUAL_ENCLOSURE = 0.4;
// Negative, so that places with few neighbours win: two neighbours cost 3, six cost 9.
constexpr double EXPOSED_ENCLOSURE = -1.5;
constexpr double WHIM = 1.5;
constexpr double ELEMENT_LAG = 0.6;
constexpr int CLEARANCE = 2; // The least distance between two things that are placed.
constexpr int FIRST_ELEMENT_ROW = 1;
constexpr int FIRST_LASTING_ROW = 3;
constexpr int RUN_LENGTH = 2;
constexpr std::size_t SURROUNDED = 6;
constexpr std::size_t SMALLEST_CLUSTER = 3;

// Pairs for each ten rows.
constexpr double NUT_PAIRS = 3.5;
constexpr double SMALL_BEE_PAIRS = 2;
constexpr double FROG_PAIRS = 1.4;
constexpr std::array BIG_BEES{"CA", "CA", "CR", "CH"};
constexpr int LEAST_GOAL_ITEMS = 3;
constexpr double COLOR_GOAL_SHARE = 0.95;

// Indexed by the value of `Goal`, so both have to keep the same order.
constexpr std::string_view TASKS[] = {TaskVO::NUT_TASK, TaskVO::BEE_TASK, TaskVO::COLOR_TASK, TaskVO::FROG_TASK,
                                      TaskVO::CAGE_TASK};

} // namespace

std::optional<TaskVO> Furnisher::furnish() {
    const int items = placeGoals();
    const bool hasItems = _brief.goal != Goal::Color && _brief.goal != Goal::Cage;
    if ((hasItems && items < LEAST_GOAL_ITEMS) ||
        !std::ranges::all_of(_brief.ingredients, [this](const Ingredient* each) { return place(*each); }))
        return std::nullopt;
    // This has to follow the elements, since it counts the bubbles that they have left plain.
    if (_brief.goal == Goal::Color)
        return colorGoal();
    return TaskVO{.taskType = std::string(TASKS[static_cast<int>(_brief.goal)]), .target = 0, .amount = items};
}

// Finding room.

Places Furnisher::mirrored(Places cells) const {
    for (GridPos& place : cells)
        place = _canvas.mirror(place);
    // Sorted like the spots from `findSpot`, so that comparing the two shows whether a spot is its
    // own mirror image.
    std::ranges::sort(cells);
    return cells;
}

bool Furnisher::hasRoom(const Places& cells, const Wish& wish) const {
    if (cells.empty() || cells.front().row < wish.firstRow ||
        !std::ranges::all_of(cells, [this](GridPos place) { return _canvas.isPlain(place); }))
        return false;
    Places others = _canvas.filled();
    std::erase_if(others, [this](GridPos place) { return _canvas.isPlain(place); });
    // The twin counts as placed already, or the two could end up touching across the middle. A
    // spot that is its own twin is left out, as it would be at distance 0 from itself.
    if (const Places twin = mirrored(cells); twin != cells)
        others.insert(others.end(), twin.begin(), twin.end());
    return std::ranges::all_of(cells, [&](GridPos place) {
        return std::ranges::all_of(others, [&](GridPos other) { return _canvas.distance(place, other) >= CLEARANCE; });
    });
}

std::optional<Places> Furnisher::findSpot(const Wish& wish, double row) {
    std::optional<Places> best;
    double bestMerit = std::numeric_limits<double>::lowest();
    for (const GridPos place : _canvas.filled()) {
        // One of each mirrored pair will do, because `spread` adds the other. Cells on the axis
        // are their own image and stay in.
        if (place > _canvas.mirror(place))
            continue;
        const double merit = SEAT_MERIT * _canvas[place].isSeat - std::abs(place.row - row) + WHIM * _random.real() +
                             wish.enclosure * static_cast<double>(_canvas.neighbours(place).size());
        // The cheap test comes first, so that room is checked just for places that would beat the
        // best so far.
        if (merit <= bestMerit)
            continue;
        Places cells = wish.footprint(place);
        std::ranges::sort(cells);
        if (hasRoom(cells, wish)) {
            best = cells;
            bestMerit = merit;
        }
    }
    return best;
}

int Furnisher::spread(int pairs, const Wish& wish, const std::function<void(const Places&, bool)>& put) {
    // `pairs` must be at least 1. With 14 rows, 5 pairs from row 0 are 2.8 apart and aim at rows
    // 0, 2.8, 5.6, 8.4 and 11.2. A lag of 0.6 would move them down by 1.68.
    const double rowsApart = 1.0 * (_canvas.height() - wish.firstRow) / pairs;
    int count = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        const std::optional<Places> spot = findSpot(wish, wish.firstRow + (pair + wish.lag) * rowsApart);
        // The wanted row affects merit and not room, so when one pair finds no spot, the later
        // ones would find none either.
        if (!spot)
            break;
        put(*spot, false);
        ++count;
        // A spot on the axis is put once and counts once, so the total can be odd.
        if (const Places twin = mirrored(*spot); twin != *spot) {
            put(twin, true);
            ++count;
        }
    }
    return count;
}

int Furnisher::pairsFor(double pairsPerTenRows) const {
    // For 14 rows, 3.5 gives 4.9 and so 5 pairs. The lower bound keeps a sparse element on a short
    // board, and `spread` from dividing by zero.
    return std::max(1, static_cast<int>(std::lround(pairsPerTenRows * _canvas.height() / 10)));
}

void Furnisher::write(GridPos place, std::string_view code) {
    Canvas::Cell& cell = _canvas[place];
    // With 4 colours, {1} is 3 for a bubble of colour 2 and wraps to 1 for colour 4, so it differs
    // from {0}.
    cell.code = fmt::format(fmt::runtime(code), cell.color, cell.color % _brief.colors + 1);
}

// Goals.

int Furnisher::placeItems(std::string_view code, int pairs, int firstRow) {
    const BubbleTypes::Type type = Serializer::slotOf(fmt::format(fmt::runtime(code), 1)).type();
    // Goals start at the top, so that the whole board has to be played.
    const Wish wish{[&](GridPos own) { return coveredPlaces(type, own, _canvas.isShorterRow(own.row)); }, firstRow,
                    USUAL_ENCLOSURE};
    return spread(pairs, wish, [&](const Places& cells, bool) {
        // The first cell in sorted order carries the code, and the rest of what the item covers is
        // emptied.
        for (const GridPos place : cells)
            write(place, place == cells.front() ? code : SlotVO::EMPTY);
    });
}

int Furnisher::placeGoals() {
    switch (_brief.goal) {
    case Goal::Nuts:
        return placeItems("CN{0}", pairsFor(NUT_PAIRS), 0);
    case Goal::Frogs:
        return placeItems("CT{0}", pairsFor(FROG_PAIRS), 0);
    case Goal::Bees: {
        const int small = placeItems("CV", pairsFor(SMALL_BEE_PAIRS), 1);
        const char* big = BIG_BEES[_random.integer(0, BIG_BEES.size() - 1)];
        return small + placeItems(big, 1, _canvas.height() / 3);
    }
    default:
        // For a cage this is the amount of the goal. For a colour it goes unused, as `furnish`
        // asks `colorGoal` instead.
        return 1;
    }
}

/// Asks for nearly all of the commonest colour.
TaskVO Furnisher::colorGoal() const {
    std::vector<int> counts(_brief.colors + 1);
    for (const GridPos place : _canvas.filled())
        counts[_canvas[place].color] += _canvas.isPlain(place);
    // On a tie the lowest colour wins. If it has 50 plain bubbles, 47 are asked for, because 47.5
    // is cut.
    const auto commonest = std::ranges::max_element(counts);
    return {.taskType = std::string(TaskVO::COLOR_TASK),
            .target = static_cast<int>(commonest - counts.begin()),
            .amount = static_cast<int>(*commonest * COLOR_GOAL_SHARE)};
}

// Elements.

Places Furnisher::footprintOf(Setting setting, GridPos place) const {
    const Places around = _canvas.neighbours(place);
    Places cells{place};
    if (setting == Setting::Enclosed && around.size() < SURROUNDED)
        return {};
    if (setting == Setting::Run)
        for (int step = 1; step < RUN_LENGTH; ++step)
            cells.push_back({place.row, place.column + step});
    if (setting == Setting::Cluster) {
        // The cell itself counts towards the smallest cluster, so it needs two neighbours of its
        // own region.
        std::ranges::copy_if(around, std::back_inserter(cells),
                             [&](GridPos other) { return _canvas[other].region == _canvas[place].region; });
        if (cells.size() < SMALLEST_CLUSTER)
            return {};
    }
    return cells;
}

bool Furnisher::place(const Ingredient& ingredient) {
    const bool stays = ingredient.nature == Ingredient::Nature::Stays;
    const Wish wish{.footprint = [&](GridPos place) { return footprintOf(ingredient.setting, place); },
                    .firstRow = stays ? FIRST_LASTING_ROW : FIRST_ELEMENT_ROW,
                    .enclosure = ingredient.setting == Setting::Exposed ? EXPOSED_ENCLOSURE : USUAL_ENCLOSURE,
                    .lag = ELEMENT_LAG};
    const int placed = spread(pairsFor(ingredient.pairs), wish, [&](const Places& cells, bool isMirrored) {
        for (const GridPos place : cells)
            write(place, isMirrored ? ingredient.mirroredCode : ingredient.code);
    });
    // One spot is enough. Fewer pairs than asked for is no failure.
    return placed > 0;
}

} // namespace lumbrook::levels
