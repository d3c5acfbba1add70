/*
 * Gives level records their places on the map. The route's stretches and the row marks in their
 * sprites' sources become one flat list of rows, placesAlong hands these out to levels 1, 2, 3 and
 * so on, and placeLevelsOnMap copies the results into the records. MAP_ANIMATIONS, LOCKS and
 * LEVELS must therefore be in the game data beforehand.
 */
#include "data/Route.h"

#include "art/SpriteBook.h"
#include "data/JsonSource.h"

#include <set>

namespace lumbrook::bake {

namespace {

constexpr int LEVELS_PER_ZONE = 200;
constexpr int SLICES_PER_STRETCH = 100; // A slice's number is its stretch's, followed by two digits for its row.
constexpr int RECORD_SETTINGS = 3;

// One row of the map, which can hold one level at most. Creatures are ids from MAP_ANIMATIONS.
struct Row {
    int slice = 0;
    int place = 0;
    bool isBridge = false; // It gets a level only when the row below had to stay empty.
    std::vector<std::string> creatures;
};

void addStretch(std::vector<Row>& rows, int stretch, const Value& land, const SpriteBook& sprites) {
    const Art* art = sprites.find(fmt::format("map_slice{}", stretch));
    if (!art)
        reject("there is no sprite map_slice{}", stretch);
    int number = 0;
    // Each character is one row. A digit is an ordinary row and gives its place, a letter from 'a'
    // on is a bridge: '3' means place 3, 'c' a bridge with place 2.
    for (const char mark : art->source->text("rows")) {
        const bool isBridge = mark >= 'a';
        // The swimmer goes to the row before the bridge. The list is shared by all stretches, so
        // that row may belong to the previous one.
        if (isBridge && !rows.empty() && land.has("swimmer"))
            rows.back().creatures.push_back(land["swimmer"].toText());
        // Rows count from 1 within a stretch: the third row of stretch 4 is slice 403, and its
        // creature is looked up under "3".
        rows.push_back({stretch * SLICES_PER_STRETCH + ++number, mark - (isBridge ? 'a' : '0'), isBridge});
        if (const Value& creature = land["creatures"][std::to_string(number)])
            rows.back().creatures.push_back(creature.toText());
    }
}

std::vector<Row> readRows(const Value& route, const Value& creatures, const SpriteBook& sprites) {
    std::vector<Row> rows;
    for (const Value& land : route.items())
        for (const Value& stretch : land["stretches"].items())
            addStretch(rows, stretch.toInt(), land, sprites);
    for (const Row& row : rows)
        for (const std::string& id : row.creatures)
            if (std::ranges::none_of(creatures.items(), [&](const Value& each) { return each["id"].toText() == id; }))
                reject("MAP_ANIMATIONS has no creature \"{}\"", id);
    return rows;
}

/// The map settings of the levels from 1 on, for as far as the rows go.
std::vector<Value> placesAlong(const std::vector<Row>& rows, const Value& gates) {
    std::set<int> gateLevels;
    for (const Value& gate : gates.items())
        gateLevels.insert(gate["level"].toInt());

    std::vector<Value> places;
    // The last row gets no level, because each level needs to look at the row after its own.
    for (std::size_t index = 0; index + 1 < rows.size(); ++index) {
        const Row& row = rows[index];
        Value& place =
            places.emplace_back(Value::object({{"mapSlice", row.slice}, {"mapPos", row.place}, {"mapNextRow", true}}));
        if (!row.creatures.empty())
            place.set("sliceAnim", fmt::format("{}", fmt::join(row.creatures, ",")));
        // A gate needs a row of its own, and a zone's last level has to stay clear of the bars.
        const int level = static_cast<int>(places.size());
        // With a gate at level 21, level 20 is followed by an empty row and level 21 takes the one
        // after that. Advancing the index here uses up the empty row, even if it was a bridge. The
        // loop's condition guarantees that it exists.
        if (rows[index + 1].isBridge || gateLevels.contains(level + 1) || level % LEVELS_PER_ZONE == 0) {
            place.set("emptyRowNext", true);
            place.set("emptyRowSliceNum", rows[++index].slice);
        }
    }
    return places;
}

} // namespace

void placeLevelsOnMap(Value& gameData, const Path& routeFile, const SpriteBook& sprites) {
    if (!std::filesystem::exists(routeFile))
        return;
    located(routeFile.string(), [&] {
        const auto rows = readRows(readJson(routeFile), gameData["MAP_ANIMATIONS"], sprites);
        const std::vector<Value> places = placesAlong(rows, gameData["LOCKS"]);
        for (Value& record : gameData.edit("LEVELS").editItems()) {
            // Numbers start at 1, so level 1 takes places[0]. Levels missing from the records
            // leave their places unused and shift nobody else.
            const int level = record[0].toInt();
            if (level > std::ssize(places))
                reject("the route ends before level {}", level);
            for (const auto& [key, value] : places[level - 1].members())
                record.editItems()[RECORD_SETTINGS].set(key, value);
        }
    });
}

} // namespace lumbrook::bake
