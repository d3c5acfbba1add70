/*
 * Deals the launcher's colours, weighing a short history, outside advice and a list of presets.
 * deal() tries an overdue colour, then advice, then a random draw that limits repeats; a preset at
 * the front overrides them all. Whatever is dealt enters the history that steers the next call.
 */
#include "single/view/game/launcher/ColorDealer.h"

#include "core/utils/ArrayUtil.h"

#include <utility>

namespace lumbrook {

ColorDealer::ColorDealer(int colorCycleLength, const std::vector<int>& presets)
    : presetBubbles(presets.begin(), presets.end()), _colorCycleLength(static_cast<std::size_t>(colorCycleLength)) {}

int ColorDealer::deal(const std::vector<int>& available, int advice, int queuedPair) {
    std::vector<int> others = available;
    std::erase(others, lastUsed);
    std::vector<int> overdue = available;
    std::erase_if(overdue, [&](int color) { return std::ranges::count(lastUsedColors, color) > 0; });

    std::optional<int> color;
    // The history holds at most one entry less than the cycle: with a length of 5, a colour absent
    // from the last 4 deals is due.
    if (lastUsedColors.size() + 1 >= _colorCycleLength)
        color = ArrayUtil::getRandomElement(overdue);
    // Advice beats an overdue colour only if it is available and differs from the last one dealt.
    if (advice != 0 && (ArrayUtil::arrayContainsValue(others, advice) || !color))
        color = advice;
    if (!color) {
        if (queuedPair != 0) {
            inARow = MAX_IN_ROW;
            lastUsed = queuedPair;
        }
        if (inARow >= MAX_IN_ROW && !others.empty()) {
            inARow = 0;
            color = ArrayUtil::getRandomElement(others);
        } else {
            color = ArrayUtil::getRandomElement(available);
        }
    }
    if (!presetBubbles.empty()) {
        if (const int* preset = std::get_if<int>(&presetBubbles.front())) {
            // A preset of 0 is used up but leaves the drawn colour standing.
            if (*preset != 0)
                color = *preset;
            presetBubbles.pop_front();
        } else {
            // A special stays at the front, where queuedSpecial() can read it, and 0 is dealt
            // meanwhile.
            color = 0;
        }
    }

    const int dealt = color.value_or(1);
    lastUsedColors.push_back(dealt);
    if (lastUsedColors.size() >= _colorCycleLength)
        lastUsedColors.pop_front();
    inARow = std::exchange(lastUsed, dealt) == dealt ? inARow + 1 : 1;
    return dealt;
}

void ColorDealer::swapLastTwo() {
    if (lastUsedColors.size() >= 2)
        std::iter_swap(lastUsedColors.end() - 1, lastUsedColors.end() - 2);
}

std::optional<BubbleTypes::Type> ColorDealer::queuedSpecial() const {
    if (presetBubbles.empty())
        return std::nullopt;
    if (const auto* type = std::get_if<BubbleTypes::Type>(&presetBubbles.front()))
        return *type;
    return std::nullopt;
}

} // namespace lumbrook
