#include "single/view/game/elements/taskBubbles/Frog.h"

#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/controller/SetupMap.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int COLLECT_WAIT = 10;
constexpr double ARRIVAL_SCALE = 0.7;
constexpr Point LANDING{20, 44}; // From the middle of the goal's picture.
// Of its clip, from the top left corner of its picture; it stands at the frog's place.
constexpr Point CLIP_PIVOT{40 * SetupMap::RATIO, 25 * SetupMap::RATIO};
// Of the burst of its bubble, in the burst's own units: that point stands at the frog's place on the board.
constexpr Point COLOR_CLIP_PIVOT{40, 25};

} // namespace

void Frog::setUp() {
    MultiBubble::setUp();
    grid().hangers.push_back(ref(this));
    wearClip("frog", Wear::OverPicture, 0, {}, Layer::Animations, From::Place);
    if (!_clip)
        return;
    pivotClip(CLIP_PIVOT);
    _clip->touchable = false;
    startIdling({30, 300}, {100, 300});
}

int Frog::activate(CellVO* addedCell) {
    if (!addedCell->bubble || std::exchange(wasActivatedThisTurn, true))
        return 0;
    const int shotColor = addedCell->bubble->color();
    if (shotColor != color() && shotColor != SPECIAL_COLOR) {
        changeColor(shotColor);
        return 0;
    }
    pop(1);
    return COLLECT_WAIT;
}

void Frog::changeColor(int shotColor) {
    GameEffects::playSound("frogChangeColor");
    std::vector<int> others = board().levelVO().colors;
    std::erase_if(others, [&](int other) { return other == shotColor || other == color(); });
    const int chosen = std::exchange(nextColor, NO_COLOR);
    recolor(chosen > 0 ? chosen : ArrayUtil::getRandomElement(others).value_or(color()));
    if (_clip && _clip->parent())
        _clip->parent()->addChild(_clip); // On top of its layer.
}

void Frog::pop(int matchLength) {
    clearIdleAnimation();
    if (_clip) {
        killTweensOf(_clip);
        showPicture(false);
        sendToTasksBar(ARRIVAL_SCALE, LANDING, Holds::OfferOfShots);
        burstBubble();
    }
    MultiBubble::pop(matchLength);
}

/// Its bubble bursts in its colour where it stood, while the frog leaps out.
void Frog::burstBubble() {
    const Ref<AnimationClip> burst = GameEffects::createBubbleClip(getAssetName());
    if (!burst)
        return;
    burst->pivotX = COLOR_CLIP_PIVOT.x;
    burst->pivotY = COLOR_CLIP_PIVOT.y;
    playClipHere(burst, 0);
}

} // namespace lumbrook
