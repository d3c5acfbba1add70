#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The map's layer of creatures. It keeps those in view running, and the lower ones in front.
class MapCreatures : public Sprite {
public:
    /// Takes the comma-separated ids of the creatures of the row whose top is at `sliceY`. Unknown ones are skipped.
    void addRow(std::string_view ids, double sliceY);
    /// Runs the creatures whose rows are in view and start no higher than `closedAbove`, and stops the others.
    void cull(double closedAbove);
    void sortByDepth();

protected:
    void setUp() override;
};

} // namespace lumbrook
