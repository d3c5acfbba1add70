#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble under a bat's wings, which close over it and open again in turns. Closed, it cannot be matched.
class Closer : public Element {
public:
    explicit Closer(const BubbleObject& record) : Element(record), _isClosed(record.cycleCounter > 0) {}

    int takeTurn() override;
    BubbleObject toObject() const override;

protected:
    void setUp() override;

private:
    void setClosed(bool isClosed);
    void showImage();

    bool _isClosed;
    Ref<Image> _lid;
};

} // namespace lumbrook
