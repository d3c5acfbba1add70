#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble under a bat's wings, which close over it and open again in turns. Closed, it cannot be matched.
class Closer : public Element {
public:
    static constexpr int MAX_CYCLE = 1; // The cycle of a closed lid; 0 is open.

    explicit Closer(const BubbleObject& record) : Element(record), cycleCounter(record.cycleCounter) {}

    /// The board is complete: the lid shows as it starts.
    void activateOnInit() override;
    int takeTurn() override {
        activate();
        return 0;
    }
    using Element::activate;
    /// Between two shots, while in view: the lid closes or opens.
    void activate();
    BubbleObject toObject() const override;

    int cycleCounter; // 1 closed, else open.

protected:
    void setUp() override;

private:
    bool isClosed() const { return cycleCounter == MAX_CYCLE; }
    void showImage();

    Ref<Image> _lid;
};

} // namespace lumbrook
