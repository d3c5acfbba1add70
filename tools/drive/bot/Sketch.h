#pragma once

#include "platform/display/Geometry.h"
#include "single/model/vos/GridPos.h"

#include <optional>
#include <vector>

namespace lumbrook {
class Board;
class Bubble;
} // namespace lumbrook

namespace lumbrook::drive {

/// A loaded shot, as far as the bot tells them apart.
struct Shot {
    enum class Kind { Plain, Rainbow, Fire };

    Kind kind = Kind::Plain;
    int color = 0;

    bool operator==(const Shot&) const = default;
};

/// Where a shot comes to rest, and what has stopped it, if not the top of the board.
struct Landing {
    GridPos place;
    std::optional<GridPos> hit;
};

/// The bot's mental picture of a board: cheap to copy, so that shots can be tried out on it. It knows what a practised
/// player knows, which is what a shot does at once, and not what the creatures will do next.
///
/// Each piece has a worth, in which a plain bubble that is in nobody's way counts about 1.
class Sketch {
public:
    explicit Sketch(Board& board);

    /// What a shot at a point of the board is touching. It passes through feathers.
    std::optional<GridPos> obstacleAt(Point point) const;
    std::optional<GridPos> nearestFreePlace(Point point) const;

    /// Lets a shot land and everything loose fall. Returns what that was worth, which is negative for a setback.
    double play(Shot shot, const Landing& landing);

private:
    enum class Role : std::uint8_t {
        OffBoard,
        Free,
        Plain, // Anything that only matches or only stands in the way.
        Bee,
        Frog,
        Cage,
        Ghost,
        Bomb,
        Ladybug,
        Firefly,
        Gift, // Goes off beside a shot, to the player's benefit.
        Toad,
        Web,
        Porcupine,
        SpiderNest,
        Caterpillar,
        Wood,
        Feather,
        Sealed, // Frozen, or a bubble in disguise: a match beside it helps.
    };

    struct Piece {
        Role role = Role::OffBoard;
        std::uint8_t colors = 0; // A bit for each colour that it answers to.
        bool isChain = false;
        bool isTough = false; // Blasts and fire leave it.
        float worth = 0;
        int item = 0; // The same in all the cells of one item.

        bool isThere() const { return role > Role::Free; }
    };

    using Indices = std::vector<int>;

    static Piece pieceOf(const Bubble& bubble);
    static int indexOf(GridPos place);
    static GridPos placeOf(int index);
    bool isShorterRow(int row) const { return (row % 2 != 0) != _startsShort; }
    bool contains(GridPos place) const;
    Point positionOf(GridPos place) const;
    GridPos roughPlaceOf(Point point) const;
    std::array<int, 6> around(int index) const;
    void weighTheWayTo(const Bubble& goal, std::vector<float>& bonuses) const;

    template <class Test>
    Indices flood(Indices from, Test joins) const;
    Indices groupOf(int index, std::uint8_t colors) const;
    bool touches(int index, Role role) const;

    double remove(int index);
    double pop(const Indices& group);
    double blast(int index);
    double withDrop(double worth);
    std::optional<double> playCaught(int index, const Landing& landing);
    double playMatch(int index);
    double playSpecial(Shot::Kind kind, int index);
    double playNeighbour(int neighbour, int index, std::uint8_t colors);
    double prospectsOf(int index) const;

    std::vector<Piece> _pieces; // Row by row, with a border of cells that are off the board.
    int _rows;
    int _lastRow;
    bool _startsShort;
    bool _topRowHolds;
};

} // namespace lumbrook::drive
