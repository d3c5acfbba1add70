#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Turns any group of its colour that a shot joins into stones, itself included.
class Caterpillar : public Element {
public:
    using Element::Element;

    bool claimGroup(const BubbleList& group) override;

protected:
    void setUp() override;
    std::string getAssetName() const override;
};

} // namespace lumbrook
