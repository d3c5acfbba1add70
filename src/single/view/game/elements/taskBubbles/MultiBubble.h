#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A goal item that covers the cells of its shape. It never falls: once loose it is collected, and its clip flies to
/// the tasks bar.
class MultiBubble : public Element {
public:
    MultiBubble(int color, Ptr<Sprite> container, int row = 0, int column = 0, Type type = {})
        : Element(color, std::move(container), row, column, type) {}

    /// Half the size of its picture, which spreads over its cells from its own.
    Point center() const override;
    /// The first call collects it; it never falls.
    void drop() override;
    /// Lets go of a clip that stands apart from it. Nothing here: each item knows its own.
    void disposeAnimation() override {}

protected:
    void setUp() override;
    /// Lays out the cells other than its own, through addBubble(). Nothing here.
    virtual void setShape() {}
    /// Adds a cell to those that it covers, and the row under it when the board has not got that row yet.
    void addBubble(int row, int column);
    /// Lays out the cells of its type's shape.
    void addShapeOfType();
    void centerPivot() override;
    void onDispose() override {
        _board = nullptr;
        Element::onDispose();
    }
    void addPopAnimation(PopStyle) override {}

    // Where the picture's own cell lies from its top left corner.
    static constexpr Point PICTURE_PIVOT{BUBBLE_SLOT_SIZE.x, BUBBLE_SLOT_SIZE.x / 2};

    Ptr<Board> _board;       // Null when it was made for some other container.
    bool isExploded = false; // It has been collected on its way down.

private:
    std::vector<GridPos> shape() const;
};

} // namespace lumbrook
