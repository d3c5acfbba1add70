#pragma once

#include "single/view/game/elements/taskBubbles/MultiBubble.h"

namespace lumbrook {

/// A bee shut into three, four or seven cells. Matches and blasts pass it by; cutting it loose sets it free.
class Bee : public MultiBubble {
public:
    Bee(Ptr<Sprite> container, int row, int column, Type type)
        : MultiBubble(0, std::move(container), row, column, type) {}

    void pop(int matchLength) override;
    void disposeAnimation() override { removeClip(); }

protected:
    void setUp() override;
    void setShape() override { addShapeOfType(); }
};

/// The bee of one cell: a bubble of its own rather than an item of several cells, but set free like the others.
class CollectBubble : public Element {
public:
    explicit CollectBubble(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, COLLECT_BUBBLE_TYPE) {}

    void pop(int matchLength) override;
    /// Collects it; a second call finds it gone.
    void drop() override { pop(1); }
    void disposeAnimation() override { removeClip(); }
    /// Its clip rides along with it.
    void moveBubble(int row, int column, Point destination, Action onComplete = {}, double moveTime = 10,
                    double delay = 0, Ease ease = ease::LINEAR) override;

protected:
    void setUp() override;
    void addPopAnimation(PopStyle) override {}
};

/// The bee of three cells, a triangle with its point up.
class CollectTriangleUp : public Bee {
public:
    explicit CollectTriangleUp(Ptr<Sprite> container, int row = 0, int column = 0)
        : Bee(std::move(container), row, column, COLLECT_TRIANGLE_UP_TYPE) {}
};

/// The bee of four cells, a rhombus standing on its point.
class CollectRhombus : public Bee {
public:
    explicit CollectRhombus(Ptr<Sprite> container, int row = 0, int column = 0)
        : Bee(std::move(container), row, column, COLLECT_RHOMBUS_TYPE) {}
};

/// The bee of seven cells, a hexagon.
class CollectHex : public Bee {
public:
    explicit CollectHex(Ptr<Sprite> container, int row = 0, int column = 0)
        : Bee(std::move(container), row, column, COLLECT_HEX_TYPE) {}
};

} // namespace lumbrook
