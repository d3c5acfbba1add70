/*
 * Finds points of the stage where a touch would land on a wanted object, by walking the display
 * tree and then hit testing. The lookups by name gather candidates through `touchables`, topmost
 * first, and hand them to `reach` until one yields a point. Nothing is cached, so a point holds
 * only for the stage as it stands at the call.
 */
#include "drive/Reach.h"

#include "core/ui/Button.h"
#include "platform/display/Stage.h"

#include <ranges>

namespace lumbrook::drive {

namespace {

/// Where an object is tried, as fractions of its width and height, from the middle outwards.
constexpr std::array PROBES{0.5, 0.3, 0.7, 0.1, 0.9};

void collect(const Sprite& parent, const std::function<bool(const DisplayObject&)>& isWanted,
             std::vector<DisplayObject*>& found) {
    for (const auto& child : parent.children() | std::views::reverse) {
        // A hidden or untouchable child takes its whole subtree out of the search.
        if (!child->visible || !child->touchable)
            continue;
        // Descendants go in before the sprite that holds them, as they are drawn over it.
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            collect(*sprite, isWanted, found);
        if (isWanted(*child))
            found.push_back(child.get());
    }
}

bool hasPath(const DisplayObject& object, std::string_view path) {
    if (object.name == path)
        return true;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || object.name != path.substr(slash + 1))
        return false;
    // Levels may be skipped: for "shop/row/buy", a "buy" needs some ancestor "row", which in turn
    // needs a "shop" anywhere above it.
    for (const Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        if (hasPath(*ancestor, path.substr(0, slash)))
            return true;
    return false;
}

} // namespace

std::optional<Point> reach(const DisplayObject& object) {
    Stage& stage = currentStage();
    const Rectangle area = object.boundsIn(nullptr).intersection({0, 0, stage.stageWidth(), stage.stageHeight()});
    if (area.isEmpty())
        return std::nullopt;
    // In an area at x 100 and 200 wide, the middle row is tried at 200, 160, 240, 120 and 280
    // before any other row.
    for (const double down : PROBES)
        for (const double across : PROBES)
            if (const Point point{area.x + area.width * across, area.y + area.height * down};
                stage.hitTest(point)->isInside(&object))
                return point;
    return std::nullopt;
}

std::optional<Point> reachNamed(std::string_view path) {
    for (const DisplayObject* object : touchables([&](const DisplayObject& each) { return hasPath(each, path); }))
        if (const std::optional<Point> point = reach(*object))
            return point;
    return std::nullopt;
}

std::optional<Point> reachEnabled(std::string_view name) {
    // The name is compared whole, so a slash does not name an ancestor here as it does in
    // `reachNamed`.
    for (const DisplayObject* object : touchables([&](const DisplayObject& each) { return each.name == name; }))
        if (const auto* button = dynamic_cast<const Button*>(object); button && button->isEnabled())
            if (const auto point = reach(*button))
                return point;
    return std::nullopt;
}

std::vector<DisplayObject*> touchables(const std::function<bool(const DisplayObject&)>& isWanted) {
    std::vector<DisplayObject*> found;
    collect(currentStage(), isWanted, found);
    return found;
}

std::set<std::string> namesInReach() {
    std::set<std::string> names;
    // A name already found costs no more hit tests, while one whose upper object is covered gets
    // another try with the next.
    for (const DisplayObject* object : touchables([](const DisplayObject& each) { return !each.name.empty(); }))
        if (!names.contains(object->name) && reach(*object))
            names.insert(object->name);
    return names;
}

} // namespace lumbrook::drive
