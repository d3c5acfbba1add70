#pragma once

#include "single/view/game/elements/IHanger.h"
#include "single/view/game/elements/taskBubbles/MultiBubble.h"

namespace lumbrook {

/// A bird in a cage, on a chain from the top of the board. It holds up what touches it, and is freed once nothing
/// does. No bubble can stay in a cell of the chain.
class Cage : public MultiBubble, public IHanger {
public:
    explicit Cage(Ptr<Sprite> container, int row = 0, int column = 0)
        : MultiBubble(0, std::move(container), row, column, CAGE_TYPE) {}

    int activate(CellVO* landed) override;
    void activateHanger() override;
    void drop() override {}
    void disposeAnimation() override { removeClip(); }

protected:
    void setUp() override;
    /// Its one cell is its own.
    void setShape() override { connectedBubbles = {place()}; }
    void centerBubble() override;
    void centerPivot() override;

private:
    void markChainCells() const;
    void addChain();
};

} // namespace lumbrook
