#pragma once

#include "single/view/game/elements/taskBubbles/MultiBubble.h"

namespace lumbrook {

/// A frog in a great bubble of seven cells, which holds itself up. A shot of the bubble's colour sets it free, and
/// any other makes the bubble change colour.
class Frog : public MultiBubble {
public:
    Frog(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : MultiBubble(color, std::move(container), row, column, COLLECT_FROG_TYPE) {}

    int activate(CellVO* addedCell) override;
    void pop(int matchLength) override;
    void disposeAnimation() override { removeClip(); }

    int nextColor = NO_COLOR; // The difficulty assistance may choose the next colour ahead.

protected:
    void setUp() override;
    void setShape() override { addShapeOfType(); }

private:
    void changeColor(int shotColor);
    void burstBubble();
};

} // namespace lumbrook
