#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Pricks a shot that lands beside it without making a match.
class Porcupine : public Element {
public:
    explicit Porcupine(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, PORCUPINE_TYPE) {}

    int activate(CellVO* addedCell) override;
    /// It falls as a plain bubble would, without its clip.
    void drop() override {
        takeOffClip();
        Element::drop();
    }

protected:
    void setUp() override;

private:
    static constexpr FrameRange IDLE_PAUSE{300, 900};
};

} // namespace lumbrook
