#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Costs the player a second shot for each one that hits it.
class SpiderNest : public Element {
public:
    explicit SpiderNest(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, SPIDER_NEST_TYPE) {}

    int activate(CellVO* landed = nullptr) override;
};

} // namespace lumbrook
