#include "single/view/components/map/MapCreatures.h"

#include "core/utils/AlignUtil.h"
#include "single/controller/Context.h"
#include "single/model/LevelsModel.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapAnimation2.h"

#include <algorithm>
#include <ranges>

namespace lumbrook {

void MapCreatures::setUp() {
    Sprite::setUp();
    name = "creatures";
    touchable = false;
}

void MapCreatures::addRow(std::string_view ids, double sliceY) {
    const auto& records = Context::levelsModel().animations();
    for (const auto& id : std::views::split(ids, ','))
        if (const auto found = records.find(std::string(id.begin(), id.end())); found != records.end())
            add<MapAnimation2>(found->second, sliceY);
}

void MapCreatures::cull(double closedAbove) {
    for (const auto& child : children()) {
        const auto creature = as<MapAnimation2>(child);
        const double stageY = localToGlobal({0, creature->sliceY}).y;
        const bool isInView =
            stageY >= -Map3::MAP_TILE_HEIGHT && stageY <= AlignUtil::STAGE_HEIGHT + Map3::MAP_TILE_HEIGHT;
        if (isInView && creature->sliceY >= closedAbove)
            creature->enabled();
        else
            creature->disabled();
    }
}

void MapCreatures::sortByDepth() {
    if (!std::ranges::is_sorted(children(), {}, &DisplayObject::y))
        sortChildren([](const DisplayObject& first, const DisplayObject& second) { return first.y < second.y; });
}

} // namespace lumbrook
