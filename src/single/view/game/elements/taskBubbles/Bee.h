#pragma once

#include "single/view/game/elements/taskBubbles/MultiBubble.h"

namespace lumbrook {

/// A bee shut into one, three, four or seven cells. Matches and blasts pass it by; cutting it loose sets it free.
class Bee : public MultiBubble {
public:
    using MultiBubble::MultiBubble;

    void pop(int matchLength) override;

protected:
    void setUp() override;
};

} // namespace lumbrook
