#pragma once

#include "compose/Canvas.h"
#include "compose/Curriculum.h"
#include "single/model/vos/TaskVO.h"

namespace lumbrook::levels {

/// Puts a level's goals and elements on a painted canvas, in mirrored pairs that are spread over its height.
class Furnisher {
public:
    Furnisher(Canvas& canvas, const Brief& brief, SeededRandom& random)
        : _canvas(canvas), _brief(brief), _random(random) {}

    /// The goal that the board then has; none when the board has no room for what the brief asks.
    std::optional<TaskVO> furnish();

private:
    /// What the cells of something placed at a cell would be. Empty where it cannot be.
    using Footprint = std::function<Places(GridPos)>;

    struct Wish {
        Footprint footprint;
        int firstRow = 0;
        double enclosure = 0; // What each neighbour adds to a place's merit.
        double lag = 0;       // How far down its share of the rows each pair should be, from 0 to 1.
    };

    std::optional<Places> findSpot(const Wish& wish, double row);
    bool hasRoom(const Places& cells, const Wish& wish) const;
    Places mirrored(Places cells) const;
    /// Calls `put` with each spot and then with its mirror image. Returns the number of calls.
    int spread(int pairs, const Wish& wish, const std::function<void(const Places&, bool isMirrored)>& put);
    int pairsFor(double pairsPerTenRows) const;
    void write(GridPos place, std::string_view code);

    int placeItems(std::string_view code, int pairs, int firstRow);
    int placeGoals();
    TaskVO colorGoal() const;
    bool place(const Ingredient& ingredient);
    Places footprintOf(Ingredient::Setting setting, GridPos place) const;

    Canvas& _canvas;
    const Brief& _brief;
    SeededRandom& _random;
};

} // namespace lumbrook::levels
