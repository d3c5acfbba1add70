#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Turns its neighbours one place around itself between every two shots: clockwise, or as a counter flower the
/// other way.
class Flower : public Element {
public:
    explicit Flower(const BubbleObject& record);

    int takeTurn() override;
    void drop() override;
    BubbleObject toObject() const override;

protected:
    void setUp() override;

private:
    std::vector<CellVO*> ring() const;
    void rotate();

    int _direction;   // 1 is clockwise, -1 the other way.
    double _rotation; // Of its pictures, once the present turn is complete.
    Ref<Image> _center;
};

} // namespace lumbrook
