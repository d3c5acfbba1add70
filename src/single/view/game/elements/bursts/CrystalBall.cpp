#include "single/view/game/elements/bursts/CrystalBall.h"

#include "core/managers/AssetsManager.h"
#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/elements/ElementCatalogue.h"
#include "single/view/game/elements/blocks/Lock.h"

namespace lumbrook {

namespace {

constexpr Duration SWAP_DELAY = frames(20);
constexpr Duration SPELL_TIME = frames(30);
constexpr Point CLIP_OFFSET{0, -3}; // From its place.

} // namespace

void CrystalBall::setUp() {
    Element::setUp();
    wearClip("crystalball", Wear::InsteadOfPicture, 0, CLIP_OFFSET, Layer::Animations, From::Place);
    playLooping("idle");
}

int CrystalBall::activate(CellVO* addedCell) {
    if (!addedCell) {
        pop();
        return 0;
    }
    if (isDisposed())
        return 0;
    GameEffects::playSound("crystalBall");
    playSpell();
    const BubbleList elements = findChangeable(addedCell->bubble.get());
    for (const Ref<Bubble>& element : elements)
        enchant(element);
    if (!elements.empty())
        later(SWAP_DELAY + frames(1), [] { utils().dropBubbles(); });
    giveWayTo(NORMAL_TYPE, randomColor());
    pop();
    return 0;
}

/// The ball pops at once, so the turn goes on; until its spell is over it holds the offer of more shots.
void CrystalBall::playSpell() {
    utils().addBubbleAnimationToQueue(this);
    utils().addPendingAnimation(this);
    const Action over = lasting([this] { onAnimationDone(); });
    if (const Ref<AnimationClip> clip = std::exchange(_clip, nullptr)) {
        // The clip stays on after the ball has gone, until its spell has been cast.
        clip->reparent(board().animationsContainer());
        AssetsManager::playAnimationClipSequence(clip, "activate", lasting([clip, over] {
                                                     clip->dispose();
                                                     over();
                                                 }));
    }
    delayedCall(SPELL_TIME, over);
}

void CrystalBall::onAnimationDone() {
    utils().removeBubbleAnimationFromQueue(this);
    utils().removePendingAnimationFromQueue(this);
}

/// The spell passes from bubble to bubble, but not through the shot.
BubbleList CrystalBall::findChangeable(const Bubble* shot) const {
    BubbleList found;
    for (const Ref<Bubble>& inner : grid().getNeighbours(_row, _column))
        for (const Ref<Bubble>& outer : inner.get() == shot ? BubbleList() : grid().getNeighboursByBubble(*inner))
            if (outer.get() != this && outer->isChangeable())
                found.push_back(outer);
    return ArrayUtil::createUniqueCopy(found);
}

void CrystalBall::enchant(const Ref<Bubble>& element) {
    completeTweensOf(element);
    if (AnimationClip* clip = element->animation())
        completeTweensOf(clip);
    if (const Ref<AnimationClip> clip = GameEffects::createBubbleClip("crystalball")) {
        board().animationsContainer()->addChild(clip)->setPosition(board().globalToLocal(element->posGlobal()));
        AssetsManager::playAnimationClipSequence(clip, "destroyRegular", {clip, &Object::dispose});
    }
    const int color = isMatchColor(element->color()) ? element->color() : randomColor();
    // The plain bubble stands in the cell at once, under the element, and takes the cell once the element has gone.
    const Ref<Bubble> successor =
        ElementCatalogue::createElement(board(), {.row = element->row(), .column = element->column(), .color = color});
    if (const Ref<Lock> lock = as<Lock>(element))
        lock->unlockBubbles();
    element->setOnTopLayer();
    element->toPop = true;
    element->fakeBubbleType(NORMAL_TYPE);
    later(SWAP_DELAY, [element, successor] { swapForPlain(*element, successor); });
}

void CrystalBall::swapForPlain(Bubble& element, const Ref<Bubble>& successor) {
    // If it has gone off or fallen meanwhile, its cell may be somebody else's.
    if (grid().bubbleAt(element.row(), element.column()).get() != &element) {
        successor->disposeSilently();
        return;
    }
    Ref<Bubble> plain = successor;
    if (successor->place() != element.place()) {
        // A swapper has moved it meanwhile, and the plain bubble follows it to its new cell.
        successor->disposeSilently();
        plain = ElementCatalogue::createElement(
            board(), {.row = element.row(), .column = element.column(), .color = successor->color()});
    }
    plain->hasSwapped = true;
    grid().unregisterBubble(&element);
    grid().registerBubble(plain);
    board().raiseAnimations();
    element.dispose();
}

} // namespace lumbrook
