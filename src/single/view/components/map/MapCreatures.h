#pragma once

#include "platform/display/Sprite.h"

#include <vector>

namespace lumbrook {

class MapAnimation2;

/// The map's creatures, which stand in its layer of buttons among everything else there. It keeps those in view
/// running, and brings the ones that run to the top of the layer, the lower ones in front of the higher ones.
class MapCreatures {
public:
    /// Adds to the layer the creatures of the row whose top is at `sliceY`, named by comma-separated ids. Unknown
    /// ones are skipped.
    void addRow(Sprite& layer, std::string_view ids, double sliceY);
    /// Runs the creatures whose rows are in view and start no higher than `closedAbove`, and stops the others.
    void cull(const Sprite& layer, double closedAbove) const;
    void sortByDepth(Sprite& layer) const;
    /// Forgets them, once the layer has let them go.
    void clear() { _creatures.clear(); }

private:
    std::vector<Ref<MapAnimation2>> _creatures;
};

} // namespace lumbrook
