#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Turns its neighbours one place around itself between every two shots: clockwise, or as a counter flower the
/// other way.
class Flower : public Element {
public:
    /// `direction` 1 turns clockwise, -1 the other way. An undo gives the rotation that its pictures had.
    explicit Flower(Ptr<Sprite> container, int row = 0, int column = 0, int direction = 1, double rotation = 0);

    int takeTurn() override {
        rotate();
        return 0;
    }
    /// Between two shots, while in view: turns, and moves its neighbours one place around it.
    void rotate();
    /// 1 clockwise, -1 the other way.
    int direction() const { return _direction; }
    void drop() override;
    BubbleObject toObject() const override;

protected:
    void setUp() override;

private:
    std::vector<CellVO*> ring() const;
    void turnRing();

    int _direction;   // 1 is clockwise, -1 the other way.
    double _rotation; // Of its pictures, once the present turn is complete.
    Ref<Image> _center;
};

} // namespace lumbrook
