#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Spreads its wings over the two cells on either side, destroys what is in them and flies away. It goes off like a
/// bomb.
class Ladybug : public Element {
public:
    explicit Ladybug(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, LADYBUG_TYPE) {}

    int activate(CellVO* landed = nullptr) override;
    void pop(int) override { activate(); }
    void drop() override;

private:
    void clearRow();
    void onWingsSpan();
    void flyAway();
    /// Its clip has flown off the screen.
    static void onFlyAway(AnimationClip& clip);

    bool _isActivated = false;
    bool _isDropping = false;
    int _shotId = 0; // The shot that set it off.
};

} // namespace lumbrook
