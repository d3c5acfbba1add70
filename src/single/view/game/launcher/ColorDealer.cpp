#include "single/view/game/launcher/ColorDealer.h"

#include "core/utils/ArrayUtil.h"

#include <utility>

namespace lumbrook {

ColorDealer::ColorDealer(int colorCycleLength, const std::vector<int>& presetBubbles)
    : _colorCycleLength(static_cast<std::size_t>(colorCycleLength)),
      _presetBubbles(presetBubbles.begin(), presetBubbles.end()) {}

int ColorDealer::deal(const std::vector<int>& available, int advice, int queuedPair) {
    std::vector<int> others = available;
    std::erase(others, _lastUsed);
    std::vector<int> overdue = available;
    std::erase_if(overdue, [&](int color) { return std::ranges::count(_lastUsedColors, color) > 0; });

    std::optional<int> color;
    if (_lastUsedColors.size() + 1 >= _colorCycleLength)
        color = ArrayUtil::getRandomElement(overdue);
    if (advice != 0 && (ArrayUtil::arrayContainsValue(others, advice) || !color))
        color = advice;
    if (!color) {
        if (queuedPair != 0) {
            _inARow = MAX_IN_ROW;
            _lastUsed = queuedPair;
        }
        color = ArrayUtil::getRandomElement(_inARow >= MAX_IN_ROW && !others.empty() ? others : available);
    }
    if (!_presetBubbles.empty()) {
        if (_presetBubbles.front() != 0)
            color = _presetBubbles.front();
        _presetBubbles.pop_front();
    }

    const int dealt = color.value_or(1);
    _lastUsedColors.push_back(dealt);
    if (_lastUsedColors.size() >= _colorCycleLength)
        _lastUsedColors.pop_front();
    _inARow = std::exchange(_lastUsed, dealt) == dealt ? _inARow + 1 : 1;
    return dealt;
}

void ColorDealer::swapLastTwo() {
    if (_lastUsedColors.size() >= 2)
        std::iter_swap(_lastUsedColors.end() - 1, _lastUsedColors.end() - 2);
}

} // namespace lumbrook
