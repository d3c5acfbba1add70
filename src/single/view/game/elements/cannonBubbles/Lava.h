#pragma once

#include "single/view/game/Bubble.h"

namespace lumbrook {

/// A shot of molten stone that would set off a short chain of bubbles where it lands. No booster loads it.
class Lava : public Bubble {
public:
    static constexpr std::size_t CHAIN_LENGTH = 4;

    explicit Lava(Ptr<Sprite> container, int row = 0, int column = 0)
        : Bubble(SPECIAL_COLOR, std::move(container), row, column, LAVA_TYPE) {}

    using Bubble::activate;
    /// The lava and up to three bubbles after it, each a random neighbour of the one before.
    BubbleList activate();
};

} // namespace lumbrook
