#pragma once

namespace lumbrook {

/// Which edges or centres to line up. AlignUtil names the sixteen combinations.
struct Alignment {
    /// Start is left or top, End is right or bottom.
    enum class Edge { None, Start, Center, End };

    Edge horizontal = Edge::None;
    Edge vertical = Edge::None;

    bool operator==(const Alignment&) const = default;
};

} // namespace lumbrook
