/*
 * Builds a board in steps that depend on each other: the stacked shapes give cells their regions,
 * paint gives regions their colours, counterchange swaps colours already given, and slotCodes
 * turns the cells into text. A region of 0 marks an empty cell throughout. A cell with a code is
 * passed over by the painting, and its code is written in place of a colour.
 */
#include "compose/Canvas.h"

namespace lumbrook::levels {

namespace {

constexpr char CAGE_CODE = 'n';
constexpr int REGIONS_PER_SHAPE = 256;
constexpr int FIRST_PATTERN_SHAPE = 100;
constexpr double CLASH_COST = 10; // Of a border between two regions of one colour, against a cell more of that colour.
constexpr double WHIM = 4;

} // namespace

Canvas::Canvas(const std::vector<const Shape*>& stack, const Shape& pattern) {
    // A board that opens with a short row starts at pattern row 1, and the long row below it meets
    // row 2. Long rows thus fall on even pattern rows in either kind of board, while the pattern's
    // height is even.
    const int patternShift = stack.front()->rows.front().size() < Shape::LONG_ROW;
    for (int piece = 0; piece < std::ssize(stack); ++piece) {
        for (const std::string& drawn : stack[piece]->rows) {
            const auto [repeat, patternRow] = std::div(height() + patternShift, pattern.height());
            std::vector<Cell>& row = _rows.emplace_back(drawn.size());
            for (std::size_t column = 0; column < drawn.size(); ++column) {
                const int letter = std::tolower(drawn[column]);
                // Pieces and repeats of the pattern have regions of their own: a letter with code
                // 97 gives 609 in piece 2, and 25697 in the pattern's first repeat.
                if (letter == Shape::PATTERNED)
                    row[column].region =
                        (FIRST_PATTERN_SHAPE + repeat) * REGIONS_PER_SHAPE + pattern.rows[patternRow][column];
                else if (letter != Shape::NOTHING)
                    row[column].region = piece * REGIONS_PER_SHAPE + letter;
                // An upper-case letter marks a seat.
                row[column].isSeat = letter != drawn[column];
                if (letter == Shape::CAGE)
                    row[column].code.push_back(CAGE_CODE);
            }
        }
    }
}

void Canvas::paint(int colorCount, SeededRandom& random) {
    std::map<int, Places> regions;
    for (const GridPos place : filled())
        if (isPlain(place))
            regions[(*this)[place].region].push_back(place);

    std::vector<double> uses(colorCount + 1);
    // A colour costs the cells it already has, 10 for each touching pair and up to 4 of chance.
    // Before chance, colour 1 with 12 cells and one clash costs 22, so colour 2 with 20 cells and
    // no clash wins.
    for (const Places& region : regions | std::views::values) {
        std::vector<double> costs = uses;
        for (double& cost : costs)
            cost += random.real() * WHIM;
        for (const GridPos place : region)
            for (const GridPos other : neighbours(place))
                costs[(*this)[other].color] += CLASH_COST;
        // Index 0 gathers the borders with cells that have no colour yet, the region's own among
        // them, and must not be chosen.
        const auto color = std::min_element(costs.begin() + 1, costs.end()) - costs.begin();
        uses[color] += static_cast<double>(region.size());
        for (const GridPos place : region)
            (*this)[place].color = static_cast<int>(color);
    }
    absorbStrays();
}

/// Where a shape cuts through the pattern it leaves single bubbles, which would look like specks.
void Canvas::absorbStrays() {
    for (const GridPos place : filled()) {
        Places around = neighbours(place);
        std::erase_if(around, [this](GridPos other) { return !isPlain(other); });
        const auto isAlike = [&](GridPos other) { return (*this)[other].color == (*this)[place].color; };
        // Looks only at the left half and the middle and sets both sides, so that they stay alike.
        // The region is not changed with the colour.
        if (place <= mirror(place) && !(*this)[place].isSeat && !around.empty() &&
            std::ranges::none_of(around, isAlike))
            (*this)[place].color = (*this)[mirror(place)].color = (*this)[around.back()].color;
    }
}

void Canvas::counterchange(int one, int other) {
    // A middle cell is its own mirror and keeps its colour. Elsewhere the sum does the swap: 1 + 2
    // - 1 is 2.
    for (const GridPos place : filled())
        if (int& color = (*this)[place].color; place > mirror(place) && (color == one || color == other))
            color = one + other - color;
}

bool Canvas::contains(GridPos place) const {
    // The row is checked first, because the limit for the column is read from it.
    return place.row >= 0 && place.row < height() && place.column >= 0 && place.column < std::ssize(_rows[place.row]);
}

bool Canvas::isPlain(GridPos place) const {
    return contains(place) && (*this)[place].region != 0 && (*this)[place].code.empty();
}

Places Canvas::filled() const {
    Places places;
    for (int row = 0; row < height(); ++row)
        for (int column = 0; column < std::ssize(_rows[row]); ++column)
            if (_rows[row][column].region != 0)
                places.push_back({row, column});
    return places;
}

Places Canvas::neighbours(GridPos place) const {
    Places places;
    for (const GridPos other : placesAround(place, isShorterRow(place.row)))
        if (other != place && contains(other) && (*this)[other].region != 0)
            places.push_back(other);
    return places;
}

GridPos Canvas::mirror(GridPos place) const {
    return {place.row, static_cast<int>(_rows[place.row].size()) - 1 - place.column};
}

int Canvas::distance(GridPos from, GridPos to) const {
    const int rows = std::abs(from.row - to.row);
    // Counted in half cells, since a shorter row is set in by half a cell. Each row crossed also
    // covers one half sideways: from column 0 of a long row to column 3 of the short row below is
    // 7 halves, so 1 + (7 - 1) / 2 = 4 steps.
    const int halfCells = std::abs(2 * (from.column - to.column) + isShorterRow(from.row) - isShorterRow(to.row));
    return rows + std::max(0, halfCells - rows) / 2;
}

std::vector<std::vector<std::string>> Canvas::slotCodes() const {
    std::vector<std::vector<std::string>> codes;
    for (const std::vector<Cell>& row : _rows) {
        codes.emplace_back();
        for (const Cell& cell : row)
            codes.back().push_back(cell.region == 0 ? "-" : cell.code.empty() ? std::to_string(cell.color) : cell.code);
    }
    return codes;
}

} // namespace lumbrook::levels
