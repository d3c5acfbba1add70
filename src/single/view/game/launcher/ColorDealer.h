#pragma once

#include "single/model/vos/BubbleTypes.h"

#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace lumbrook {

/// Draws the colours of the launcher's bubbles so that they feel fair: no colour stays away for long, and none comes
/// three times running. A level may fix the first ones.
class ColorDealer {
public:
    static constexpr int MAX_IN_ROW = 2;

    /// A queued preset: a colour that the next draw deals, 0 for a draw left to chance, or the type of a special shot
    /// that the launcher makes of its next bubble. A type stays at the head, and holds the draws back, until the
    /// launcher takes it.
    using Preset = std::variant<int, BubbleTypes::Type>;

    ColorDealer() = default;
    /// No colour stays away for more than `colorCycleLength` - 1 draws.
    ColorDealer(int colorCycleLength, const std::vector<int>& presets);

    /// `advice` is a colour to prefer, and `queuedPair` the colour that both loaded bubbles share; either may be 0.
    /// A special shot's type at the head of the presets makes the draw 0.
    int deal(const std::vector<int>& available, int advice = 0, int queuedPair = 0);
    /// The two bubbles dealt last have changed places.
    void swapLastTwo();
    /// The special shot's type at the head of the presets, if one is there.
    std::optional<BubbleTypes::Type> queuedSpecial() const;

    std::deque<Preset> presetBubbles; // Taken from the front.
    std::deque<int> lastUsedColors;   // The oldest first, at most the cycle's length less one.
    int lastUsed = 0;                 // The colour dealt last.
    int inARow = 1;                   // How often in a row it was dealt.

private:
    std::size_t _colorCycleLength = 5;
};

} // namespace lumbrook
