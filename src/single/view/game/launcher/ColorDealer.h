#pragma once

#include <deque>
#include <vector>

namespace lumbrook {

/// Draws the colours of the launcher's bubbles so that they feel fair: no colour stays away for long, and none comes
/// three times running. A level may fix the first ones.
class ColorDealer {
public:
    static constexpr int MAX_IN_ROW = 2;

    ColorDealer() = default;
    /// No colour stays away for more than `colorCycleLength` - 1 draws. A preset of 0 leaves that draw to chance.
    ColorDealer(int colorCycleLength, const std::vector<int>& presetBubbles);

    /// `advice` is a colour to prefer, and `queuedPair` the colour that both loaded bubbles share; either may be 0.
    int deal(const std::vector<int>& available, int advice = 0, int queuedPair = 0);
    /// The two bubbles dealt last have changed places.
    void swapLastTwo();

private:
    std::size_t _colorCycleLength = 5;
    std::deque<int> _presetBubbles;
    std::deque<int> _lastUsedColors; // The oldest first.
    int _lastUsed = 0;
    int _inARow = 1;
};

} // namespace lumbrook
