/*
 * Puts a row's creatures into the layer of buttons, switches them on or off by where their rows
 * stand on the stage, and lifts the drawn ones above the layer's other children. addRow() fills
 * the list that the other two work from. cull() sets what is visible and may bring in clips, so
 * sortByDepth() has the current set only after it.
 */
#include "single/view/components/map/MapCreatures.h"

#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/controller/Context.h"
#include "single/model/LevelsModel.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapAnimation2.h"

#include <algorithm>
#include <ranges>

namespace lumbrook {

namespace {

/// Where its clip stands in the layer.
double depthOf(const MapAnimation2* creature) {
    return creature->y + creature->animation()->y;
}

} // namespace

void MapCreatures::addRow(Sprite& layer, std::string_view ids, double sliceY) {
    const auto& records = Context::levelsModel().animations();
    for (const auto& id : std::views::split(ids, ','))
        if (const auto found = records.find(std::string(id.begin(), id.end())); found != records.end())
            _creatures.push_back(layer.add<MapAnimation2>(found->second, sliceY));
}

void MapCreatures::cull(const Sprite& layer, double closedAbove) const {
    for (const auto& creature : _creatures) {
        const double stageY = layer.localToGlobal({0, creature->sliceY}).y;
        // A row's top may lie one tile past either edge of the stage: with a tile of 151, a top at
        // -151 still counts and one at -152 does not.
        const bool isInView =
            stageY >= -Map3::MAP_TILE_HEIGHT && stageY <= AlignUtil::STAGE_HEIGHT + Map3::MAP_TILE_HEIGHT;
        if (isInView && creature->sliceY >= closedAbove)
            creature->enabled();
        else
            creature->disabled();
    }
}

void MapCreatures::sortByDepth(Sprite& layer) const {
    std::vector<MapAnimation2*> drawn;
    for (const auto& creature : _creatures)
        if (creature->visible && creature->animation() && creature->parent() == &layer)
            drawn.push_back(creature.get());
    // depthOf() reads the clip, so creatures without one must be left out before this. Equal
    // depths keep the order of adding.
    std::ranges::stable_sort(drawn, {}, depthOf);
    // Each in turn goes to the top; when they stand there in that order already, nothing moves.
    const auto& children = layer.children();
    const auto top = children.end() - std::min(children.size(), drawn.size());
    const auto isSame = [](const MapAnimation2* creature, const Ref<DisplayObject>& child) {
        return creature == child.get();
    };
    if (std::ranges::equal(drawn, std::ranges::subrange(top, children.end()), isSame))
        return;
    // From c2, button, c1 with c1 the higher on the map, c1 stays last and c2 then passes it:
    // button, c1, c2.
    for (MapAnimation2* creature : drawn)
        layer.setChildIndex(creature, layer.numChildren() - 1);
}

} // namespace lumbrook
