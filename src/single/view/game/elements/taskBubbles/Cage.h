#pragma once

#include "single/view/game/elements/IHanger.h"
#include "single/view/game/elements/taskBubbles/MultiBubble.h"

namespace lumbrook {

/// A bird in a cage, on a chain from the top of the board. It holds up what touches it, and is freed once nothing
/// does. No bubble can stay in a cell of the chain.
class Cage : public MultiBubble, public IHanger {
public:
    using MultiBubble::MultiBubble;

    int activate(CellVO* landed) override;
    void activateHanger() override;
    void drop() override {}
    void disposeAnimation() override { removeClip(); }

protected:
    void setUp() override;
    void centerPivot() override;

private:
    void markChainCells() const;
    void addChain();
};

} // namespace lumbrook
