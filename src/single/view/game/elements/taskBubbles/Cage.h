#pragma once

#include "single/view/game/elements/taskBubbles/MultiBubble.h"

namespace lumbrook {

/// A bird in a cage, on a chain from the top of the board. It holds up what touches it, and is freed once nothing
/// does. No bubble can stay in a cell of the chain.
class Cage : public MultiBubble {
public:
    using MultiBubble::MultiBubble;

    int activate(CellVO* landed) override;
    bool activateHanger() override;
    void drop() override {}

protected:
    void setUp() override;
    void centerPivot() override;

private:
    void markChainCells() const;
    void addChain();
};

} // namespace lumbrook
