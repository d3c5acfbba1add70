#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumbrook {

/// Which edges or centres to line up. AlignUtil names the sixteen combinations.
///
/// An alignment is written as an id: "alignLeft", "alignMiddle", or a horizontal and a vertical id joined by a
/// hyphen, such as "alignRight-alignBottom"; "alignNone" lines up nothing.
struct Alignment {
    /// Start is left or top, End is right or bottom.
    enum class Edge { None, Start, Center, End };

    static constexpr std::string_view NONE_ID = "alignNone";
    static constexpr std::array<std::string_view, 4> HORIZONTAL_IDS = {"", "alignLeft", "alignCenter", "alignRight"};
    static constexpr std::array<std::string_view, 4> VERTICAL_IDS = {"", "alignTop", "alignMiddle", "alignBottom"};

    Edge horizontal = Edge::None;
    Edge vertical = Edge::None;

    bool operator==(const Alignment&) const = default;

    std::string id() const {
        const std::string_view across = HORIZONTAL_IDS[static_cast<std::size_t>(horizontal)];
        const std::string_view down = VERTICAL_IDS[static_cast<std::size_t>(vertical)];
        if (across.empty() || down.empty())
            return std::string(across.empty() && down.empty() ? NONE_ID : across.empty() ? down : across);
        return std::string(across) + '-' + std::string(down);
    }

    /// Unset for a text that is no id.
    static std::optional<Alignment> fromId(std::string_view id) {
        if (id == NONE_ID)
            return Alignment();
        const std::size_t hyphen = id.find('-');
        const auto edge = [](const auto& ids, std::string_view part) -> std::optional<Edge> {
            for (std::size_t index = 1; index < ids.size(); ++index) {
                if (ids[index] == part)
                    return static_cast<Edge>(index);
            }
            return std::nullopt;
        };
        if (hyphen == id.npos) {
            if (const auto across = edge(HORIZONTAL_IDS, id))
                return Alignment{*across, Edge::None};
            if (const auto down = edge(VERTICAL_IDS, id))
                return Alignment{Edge::None, *down};
            return std::nullopt;
        }
        const auto across = edge(HORIZONTAL_IDS, id.substr(0, hyphen));
        const auto down = edge(VERTICAL_IDS, id.substr(hyphen + 1));
        return across && down ? std::optional(Alignment{*across, *down}) : std::nullopt;
    }

    /// Left and right swap, and top and bottom; centres stay.
    constexpr Alignment opposite() const { return {mirrored(horizontal), mirrored(vertical)}; }

private:
    static constexpr Edge mirrored(Edge edge) {
        return edge == Edge::Start ? Edge::End : edge == Edge::End ? Edge::Start : edge;
    }
};

} // namespace lumbrook
