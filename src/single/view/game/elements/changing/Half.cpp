/*
 * Settles a pair of colours at construction and, on its first unprotected activation, hands its
 * cell to a plain bubble of the unmatched one. That bubble stays hidden while a clip plays above
 * the board: the "change" sequence ends by revealing it, and the "clear" sequence ends by
 * disposing the half. A timeout does both if the clip is late or could not be created. Out of the
 * grid the half simply pops.
 */
#include "single/view/game/elements/changing/Half.h"

#include "core/managers/AssetsManager.h"
#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int CHANGE_FPS = 40;
constexpr Point CLIP_OFFSET{0, -2}; // From the half's position.

void showImage(const Ref<Bubble>& bubble, bool isShown) {
    if (bubble && bubble->asset())
        bubble->asset()->visible = isShown;
}

} // namespace

std::vector<int> Half::attemptColors(std::vector<int> colors) {
    const LevelVO& level = board().levelVO();
    for (int& color : colors)
        color = level.mapColor(color);
    std::vector<int> others = level.colors;
    std::erase_if(others, [&](int color) { return ArrayUtil::arrayContainsValue(colors, color); });
    // When the level has no other colour to offer, the next number is used: 2 gives 3, and
    // COLOR_COUNT wraps to 1.
    while (colors.size() < 2)
        colors.push_back(ArrayUtil::getRandomElement(others, true)
                             .value_or(colors.empty() ? 1 : colors[0] % Bubble::COLOR_COUNT + 1));
    // Its first two colours once sorted are the ones it shows and matches.
    std::ranges::sort(colors);
    return colors;
}

// The list must stay declared before the two colours, which read it as they are initialised; at()
// throws if an undo brings fewer than two.
Half::Half(std::vector<int> colors, Ptr<Sprite> container, int row, int column, bool fromUndo)
    : Element(0, std::move(container), row, column, HALF_TYPE),
      _colors(fromUndo ? std::move(colors) : attemptColors(std::move(colors))), _color1(_colors.at(0)),
      _color2(_colors.at(1)) {
    setColor(_color1);
}

std::string Half::getAssetName() const {
    return fmt::format("half{}{}", _color1, _color2);
}

BubbleObject Half::toObject() const {
    BubbleObject record = Element::toObject();
    record.colors = _colors;
    return record;
}

void Half::explode(int matchLength) {
    // Out of the grid, it has nowhere to leave a bubble: it pops as one of its group.
    if (!isProtected() && !_isActivated && !isInGrid()) {
        _isActivated = true;
        return pop(matchLength);
    }
    activate();
}

int Half::activate() {
    if (isProtected()) {
        // A hit it survives must not leave it marked as matched.
        toPop = isMatched = false;
        return 0;
    }
    if (std::exchange(_isActivated, true))
        return 1;
    if (!isInGrid()) {
        pop();
        return 1;
    }
    // A half of 2 and 4 matched as 4 leaves 2; matched as 2, it leaves 4.
    if (color() != _color1)
        _color2 = _color1; // From here on it is the colour left behind.
    GameEffects::playSound("half");
    _leftBehind = giveWayTo(NORMAL_TYPE, _color2);
    showImage(_leftBehind, false);
    completeTweensOf(this);
    // The clip plays over the board, so that it is not hidden with the half.
    _changeClip = GameEffects::createBubbleClip("halfBubble");
    if (_changeClip) {
        const Ref<Sprite>& layer = board().animationsContainer();
        layer->addChild(_changeClip);
        _changeClip->setPosition(layer->globalToLocal(posGlobal()) + CLIP_OFFSET);
        utils().addBubbleAnimationToQueue(_changeClip);
        AssetsManager::playAnimationClipSequence(_changeClip, "change", {this, &Half::onAnimationEnd},
                                                 {.fps = CHANGE_FPS});
    }
    // Started even without a clip, when it is the only thing that reveals the new bubble and
    // disposes the half.
    animationTimeout.startOnce(CHANGE_TIME_LIMIT_MILLIS, {this, &Half::onTimeout});
    return 1;
}

void Half::onAnimationEnd() {
    AssetsManager::playAnimationClipSequence(_changeClip, "clear", {this, &Half::onCleared}, {.fps = CHANGE_FPS});
    Element::showPicture(false);
    showImage(_leftBehind, true);
}

void Half::onCleared() {
    animationTimeout.stop();
    dispose();
}

void Half::onTimeout() {
    showImage(_leftBehind, true);
    Element::showPicture(false);
    dispose();
}

void Half::onDispose() {
    // A late activate() then returns without leaving another bubble.
    _isActivated = true;
    if (const Ref<AnimationClip> clip = std::exchange(_changeClip, nullptr)) {
        if (BoardUtils* toolbox = BoardUtils::instance())
            toolbox->removeBubbleAnimationFromQueue(clip);
        clip->dispose();
    }
    _leftBehind = nullptr;
    Element::onDispose();
}

} // namespace lumbrook
