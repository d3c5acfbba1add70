#pragma once

#include "platform/display/DisplayObject.h"

#include <set>
#include <vector>

namespace lumbrook::drive {

// What a finger can get at on the current stage, found by real hit tests.

/// A point of the stage where a touch lands on the object or inside it: its centre, if nothing covers that.
std::optional<Point> reach(const DisplayObject& object);
/// The same for the topmost object of a name that is in reach. "a/b" is a "b" somewhere inside an "a".
std::optional<Point> reachNamed(std::string_view path);
/// The same for an enabled button of that name.
std::optional<Point> reachEnabled(std::string_view name);

/// Every visible, touchable object that passes a test, topmost first. It may still be covered or out of view.
std::vector<DisplayObject*> touchables(const std::function<bool(const DisplayObject&)>& isWanted);
std::set<std::string> namesInReach();

} // namespace lumbrook::drive
