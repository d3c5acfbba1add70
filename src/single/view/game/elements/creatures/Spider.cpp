#include "single/view/game/elements/creatures/Spider.h"

#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"

namespace lumbrook {

namespace {

constexpr Duration CROUCH_TIME = frames(10);
constexpr Point SPIDER_OFFSET{0, -4};         // Of its picture and its clip, from the bubble's middle.
constexpr Duration LANDING_START = frames(5); // Into the jump.
constexpr Duration JUMP_TIME = frames(10);

} // namespace

void Spider::setUp() {
    Element::setUp();
    _spider = addOverlay("components/spider", SPIDER_OFFSET);
    // Its clip waits on the animations layer, hidden, until it jumps.
    wearClip("spider", Wear::OverPicture, 0, SPIDER_OFFSET, Layer::Animations);
    showClip(false);
}

void Spider::changeBubbleVisibility(bool isShown) {
    Element::changeBubbleVisibility(isShown);
    showClip(_isJumping);
}

void Spider::showClip(bool isShown) {
    _isJumping = isShown;
    if (_clip)
        _clip->visible = isShown && visible;
    // Without its clip it keeps its own picture on show.
    _spider->visible = !isShown || !_clip;
}

void Spider::spread(const Ref<Bubble>& nextBubble) {
    killDelayedCalls(this, &Spider::settle);
    killDelayedCalls(this, &Spider::land);
    putClip(Layer::Animations);
    showClip(true);
    play("create");
    delayedCall(CROUCH_TIME, {this, [this, nextBubble] {
                                  if (canJumpOnto(nextBubble))
                                      jump(nextBubble);
                                  else
                                      settle();
                              }});
}

/// The turn does not wait for the jump, so either of the two may have been hit or moved while it crouched. A jump
/// then would put the spider into a cell that another bubble holds, or take a falling spider back into the grid.
bool Spider::canJumpOnto(const Ref<Bubble>& prey) const {
    return isInGrid() && !toPop && !prey->toPop && prey->isPlain() &&
           ArrayUtil::arrayContainsValue(grid().getNeighbours(_row, _column), prey);
}

void Spider::jump(const Ref<Bubble>& prey) {
    const CellVO& from = *grid().cell(_row, _column);
    const CellVO& to = *grid().cell(prey->row(), prey->column());
    prey->disposeSilently();
    create({.row = _row, .column = _column, .type = COCOON_TYPE, .color = color()});
    recolor(prey->color());
    // Its clip stays on the animations layer and is carried over on its own.
    Bubble::moveBubble(to.row, to.column, to.position, {this, [this] { play("idle"); }}, 1);
    grid().registerBubble(this);
    setOnTopLayer();
    board().raiseAnimations();

    if (_clip)
        tween(_clip, JUMP_TIME).position(_clip->position() + to.position - from.position);
    play("jump");
    delayedCall(LANDING_START, {this, &Spider::land});
    delayedCall(JUMP_TIME, {this, &Spider::settle});
    utils().dropBubbles();
}

void Spider::land() {
    play("land");
}

void Spider::drop() {
    killDelayedCalls(this, &Spider::land);
    if (_clip)
        killTweensOf(_clip);
    putClip(Layer::Own); // It falls inside the spider.
    Element::drop();
}

void Spider::settle() {
    showClip(false);
}

} // namespace lumbrook
