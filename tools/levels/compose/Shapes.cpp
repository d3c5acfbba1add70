/*
 * Reads drawn shapes from text files and tells which can hang below which. `readShapes` passes
 * lines that are neither blank nor comments to `readLine`, which starts a shape or adds a row to
 * the latest one, so a heading has to come before its rows. Rows are drawn as halves and stored
 * whole by `mirrored`, and `carries` relies on the two lengths that this gives, 11 and 10.
 */
#include "compose/Shapes.h"

#include <sstream>

namespace lumbrook::levels {

namespace {

constexpr std::size_t LONG_HALF = 6;
constexpr std::size_t SHORT_HALF = 5;
constexpr int LEAST_CONTACTS = 2;

const std::map<std::string, Shape::Kind> KINDS{
    {"figure", Shape::Kind::Figure},   {"crown", Shape::Kind::Crown}, {"band", Shape::Kind::Band},
    {"fringe", Shape::Kind::Fringe},   {"hood", Shape::Kind::Hood},   {"skirt", Shape::Kind::Skirt},
    {"pattern", Shape::Kind::Pattern},
};

std::string mirrored(const std::vector<std::string>& cells) {
    const std::string half = fmt::format("{}", fmt::join(cells, ""));
    // A cell of two characters shows up here, as it makes the joined text longer than the number
    // of cells.
    if (half.size() != cells.size() || (half.size() != LONG_HALF && half.size() != SHORT_HALF))
        bake::reject("a row has five or six cells of one character");
    // Six cells share the middle one: abcdef becomes abcdefedcba. Five are doubled: abcde becomes
    // abcdeedcba.
    return half + std::string(half.rbegin() + (half.size() == LONG_HALF), half.rend());
}

void readLine(const std::vector<std::string>& words, std::vector<Shape>& shapes) {
    if (words.size() == 2 && KINDS.contains(words[0]))
        return shapes.push_back({KINDS.at(words[0]), words[1]});
    if (shapes.empty())
        bake::reject("expected a kind of shape and a name");
    std::vector<std::string>& rows = shapes.back().rows;
    const std::string row = mirrored(words);
    if (!rows.empty() && rows.back().size() == row.size())
        bake::reject("long and short rows have to alternate");
    rows.push_back(row);
}

} // namespace

bool Shape::carries(const Shape& lower) const {
    const auto [shorter, longer] = std::ranges::minmax(rows.back(), lower.rows.front(), {}, &std::string::size);
    if (shorter.size() == longer.size())
        return false;
    int contacts = 0;
    // A cell of the short row touches cells `column` and `column + 1` of the long one, so a single
    // cell against two filled ones already makes the contacts needed.
    for (std::size_t column = 0; column < shorter.size(); ++column)
        if (shorter[column] != NOTHING)
            contacts += (longer[column] != NOTHING) + (longer[column + 1] != NOTHING);
    return contacts >= LEAST_CONTACTS;
}

std::vector<Shape> readShapes(const bake::Path& folder) {
    std::vector<Shape> shapes;
    for (const bake::Path& file : bake::listFiles(folder, ".txt")) {
        std::istringstream lines(readFile(file));
        int lineNumber = 1;
        for (std::string line; std::getline(lines, line); ++lineNumber)
            if (!bake::trimmed(line).empty() && !line.starts_with("//"))
                bake::located(fmt::format("{}:{}", file.string(), lineNumber),
                              [&] { readLine(bake::split(line), shapes); });
    }
    return shapes;
}

} // namespace lumbrook::levels
