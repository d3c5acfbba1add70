#include "single/view/game/elements/changing/Mystery.h"

#include "core/utils/ArrayUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/elements/blocks/Wood.h"

namespace lumbrook {

namespace {

constexpr int REVEAL_FPS = 40;

struct Hidden {
    Bubble::Type type;
    int percent;
};

constexpr Hidden HIDDEN[] = {
    {Bubble::NORMAL_TYPE, 10},  {Bubble::WOOD_TYPE, 20}, {Bubble::CHAMELEON_TYPE, 25}, {Bubble::TOAD_TYPE, 10},
    {Bubble::SPAWNER_TYPE, 10}, {Bubble::STONE_TYPE, 5}, {Bubble::LADYBUG_TYPE, 10},   {Bubble::BOMB_TYPE, 10},
};

} // namespace

Bubble::Type Mystery::drawHiddenType() {
    int draw = MathUtil::randomInt(1, 100);
    return std::ranges::find_if(HIDDEN, [&](const Hidden& hidden) { return (draw -= hidden.percent) <= 0; })->type;
}

/// What it hides is settled as it is made, so that an undo, which makes it again, draws it anew.
void Mystery::setUp() {
    Element::setUp();
    _hiddenType = drawHiddenType();
    if (isColorTaskType(_hiddenType))
        _hiddenColor = ArrayUtil::getRandomElement(board().levelVO().colors).value_or(1);
}

void Mystery::onExplosionNearby(Bubble&) {
    if (is(MYSTERY_TYPE))
        activate(true);
}

int Mystery::activate(bool) {
    if (isProtected() || isDisposed())
        return 0;
    if (std::exchange(_isActivated, true))
        return 1;
    // A blast frees the cell a moment before it pops the mystery, which is time enough for a bat to move in.
    if (isInGrid() || !grid().bubbleAt(_row, _column))
        revealElement();
    sendScore(MYSTERY_TYPE);
    completeTweensOf(this);
    riseAboveBoard();
    wearClip("mystery", Wear::InsteadOfPicture, REVEAL_FPS);
    play({}, {this, &Mystery::finish});
    animationTimeout.startOnce(CHANGE_TIME_LIMIT_MILLIS, {this, &Mystery::finish});
    GameEffects::playSound("mysteryPop");
    return 1;
}

void Mystery::revealElement() {
    // The match that has revealed a wood must not go on to break it.
    if (const Ref<Wood> wood = as<Wood>(giveWayTo(_hiddenType, _hiddenColor)))
        wood->_isActive = false;
}

/// Its reveal shows above everything on the board, where it stays while the board moves on.
void Mystery::riseAboveBoard() {
    Sprite* const layer = board().parent();
    if (!layer)
        return;
    const Point onStage = board().localToGlobal(position());
    layer->addChild(ref(this));
    setPosition(layer->globalToLocal(onStage));
}

void Mystery::finish() {
    animationTimeout.stop();
    sendScore(MYSTERY_TYPE, 0);
    dispose();
}

} // namespace lumbrook
