#pragma once

#include "single/view/game/elements/taskBubbles/MultiBubble.h"

namespace lumbrook {

/// A bee shut into one, three, four or seven cells. Matches and blasts pass it by; cutting it loose sets it free.
class Bee : public MultiBubble {
public:
    using MultiBubble::MultiBubble;

    void pop(int matchLength) override;
    void disposeAnimation() override { removeClip(); }

protected:
    void setUp() override;
    void setShape() override { addShapeOfType(); }
};

/// The bee of one cell.
class CollectBubble : public Bee {
public:
    using Bee::Bee;

    /// Its clip rides along with it.
    void moveBubble(int row, int column, Point destination, Action onComplete = {}, double moveTime = 10,
                    double delay = 0, Ease ease = ease::LINEAR) override;
};

/// The bee of three cells, a triangle with its point up.
class CollectTriangleUp : public Bee {
public:
    using Bee::Bee;
};

/// The bee of four cells, a rhombus standing on its point.
class CollectRhombus : public Bee {
public:
    using Bee::Bee;
};

/// The bee of seven cells, a hexagon.
class CollectHex : public Bee {
public:
    using Bee::Bee;
};

} // namespace lumbrook
