#pragma once

#include "compose/Curriculum.h"
#include "compose/Shapes.h"
#include "data/Levels.h"

namespace lumbrook::levels {

/// A level with the names of what it was made from.
struct Composition {
    bake::Level level;
    std::string description;
};

/// Makes levels out of shapes. A level depends on its number and its take, and on earlier levels only in that it never
/// repeats the outline of one.
class Composer {
public:
    explicit Composer(std::vector<Shape> shapes) : _shapes(std::move(shapes)) {}

    /// Another take is another board for the same place in the campaign. Throws when the shapes give none.
    Composition compose(int number, int take);

private:
    using Stack = std::vector<const Shape*>;

    const Shape* pick(Shape::Kind kind, const std::function<bool(const Shape&)>& fits);
    const Shape& leadingFigure(int turn) const;
    Stack stackAround(const Shape& figure, int rows);
    Stack stackCage();
    std::optional<Composition> attempt(const Brief& brief, const Stack& stack);

    std::vector<Shape> _shapes;
    SeededRandom _random;
    std::set<Stack> _used;
};

/// In the form that the baker reads.
std::string textOf(const Composition& composition);

} // namespace lumbrook::levels
