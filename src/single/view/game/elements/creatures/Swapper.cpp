/*
 * Exchanges the snake's bubble with a random plain neighbour and plays the matching clip
 * sequences. swap() picks the partner, swapWith() moves both bubbles and registers them in the
 * grid, and onArrived() ends the movement sequence and resumes the idling that swapWith() stopped.
 */
#include "single/view/game/elements/creatures/Swapper.h"

#include "core/managers/SoundsManager.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/controller/Context.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr double OWN_MOVE_FRAMES = 20;
constexpr double PARTNER_MOVE_FRAMES = 30;

} // namespace

void Swapper::setUp() {
    Element::setUp();
    wearClip("snakeAnim", Wear::OverPicture, 0, {}, Layer::Animations, From::Place);
    if (_clip)
        _clip->touchable = false;
    startIdling(IDLE_PAUSE, IDLE_PAUSE);
}

void Swapper::drop() {
    putClip(Layer::Own);
    Element::drop();
}

void Swapper::playIdleAnimation() {
    play(MathUtil::flipCoin() ? "idle_1" : "idle_2");
}

void Swapper::swap() {
    if (!canTakeTurn() || hasSwapped)
        return;
    BubbleList partners = grid().getNeighbours(_row, _column);
    std::erase_if(partners,
                  [](const Ref<Bubble>& other) { return !other->isPlain() || other->hasSwapped || other->toPop; });
    if (const auto partner = ArrayUtil::getRandomElement(partners))
        swapWith(*partner);
}

void Swapper::swapWith(const Ref<Bubble>& partner) {
    // Both cells are looked up before either bubble moves, because the lookup reads the bubbles'
    // current rows and columns.
    const CellVO& from = *grid().cell(_row, _column);
    const CellVO& to = *grid().cell(partner->row(), partner->column());
    partner->moveBubble(from.row, from.column, from.position, {}, PARTNER_MOVE_FRAMES);
    moveBubble(to.row, to.column, to.position, {}, OWN_MOVE_FRAMES);
    grid().registerBubble(partner);
    grid().registerBubble(this);
    // Marks both, so that neither moves twice: of two swappers beside the same plain bubble, the
    // second finds it filtered out in swap().
    hasSwapped = partner->hasSwapped = true;

    Context::soundsManager().stopSound("swapperMove");
    GameEffects::playSound("swapperMove");
    setOnTopLayer();
    if (_clip && _clip->parent())
        _clip->parent()->addChild(_clip); // On top of its layer.
    clearIdleAnimation();
    play("moveIn", {this, [this] { playLooping("move"); }});
    // Comes after 20 frames, when the snake's own move ends; the partner still has 10 of its 30 to
    // go. Until then "move" keeps looping.
    delayedCall(frames(OWN_MOVE_FRAMES), {this, &Swapper::onArrived});
}

void Swapper::onArrived() {
    play("moveOut");
    startIdling({10, 100}, IDLE_PAUSE);
}

} // namespace lumbrook
