#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Keeps shots out of an empty cell under a Protector's shield. It is invisible, and goes without a trace.
class ProtectedSpace : public Element {
public:
    explicit ProtectedSpace(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, PROTECTED_SPACE_TYPE) {}

    void pop(int) override { disposeSilently(); }
    void drop() override { disposeSilently(); }

protected:
    void setUp() override;
};

} // namespace lumbrook
