/*
 * The web that is hit makes a new web in the shot's cell, and the new web takes over the shot's
 * look before its threads close. After 30 frames the old web checks whether the new one belongs to
 * a group large enough to fall. If the wrapping is animated, the old web counts as a pending
 * animation until its last check.
 */
#include "single/view/game/elements/catchers/Spiders.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/board/BoardSearch.h"

namespace lumbrook {

namespace {

constexpr std::size_t FALLING_SIZE = 5;
constexpr int WRAP_FPS = 50;
constexpr Duration BEFORE_SIZE_CHECK = frames(30);

} // namespace

int Spiders::activate(CellVO* cell) {
    const Ref<Bubble> shot = cell->bubble;
    if (!shot || shot->toPop || shot->is(SPIDERS_TYPE, BOMB_TYPE, FIREBALL_TYPE, METEORITE_TYPE))
        return 0;
    GameEffects::playSound("spidersWeb");
    const auto web =
        as<Spiders>(create({.row = cell->row, .column = cell->column, .type = SPIDERS_TYPE, .color = WEB_COLOR}));
    if (web->wrap(*shot))
        utils().addPendingAnimation(this);
    utils().dropBubbles();
    // Two shots within 30 frames leave two checks in store; the pending animation is released only
    // when the count is back to 0.
    ++_sizeChecks;
    later(BEFORE_SIZE_CHECK, [this, web] {
        if (_sizeChecks == 0)
            return; // Called off.
        --_sizeChecks;
        checkForSpidersSize(web);
    });
    return 0;
}

/// Looks like the shot until the threads have closed.
bool Spiders::wrap(Bubble& shot) {
    // The web's own place is saved first, since it jumps to the shot and then moves back.
    const Point cellPosition = position();
    setPosition(shot.position());
    moveBubble(_row, _column, cellPosition);
    fakeBubbleImage(shot.is(RAINBOW_TYPE) ? "rainbow" : fmt::format("bubble{}", std::max(shot.color(), 1)));
    shot.disposeSilently();

    wearClip("spiders", Wear::OverPicture, WRAP_FPS);
    if (!_clip) {
        updateBubble(SPIDERS_TYPE);
        return false;
    }
    play({}, {this, [this] {
                  takeOffClip();
                  updateBubble(SPIDERS_TYPE);
              }});
    return true;
}

void Spiders::disposeAnimation() {
    // Zeroing the count makes the checks still to come return at once.
    if (std::exchange(_sizeChecks, 0) > 0)
        utils().removePendingAnimationFromQueue(this);
}

void Spiders::checkForSpidersSize(const Ref<Bubble>& bubble) {
    if (_sizeChecks == 0)
        utils().removePendingAnimationFromQueue(this);
    const bool isInGrid = !bubble->isDisposed() && grid().bubbleAt(bubble->row(), bubble->column()) == bubble;
    const BubbleList webs = isInGrid ? BoardSearch::checkForMatch(grid(), *bubble, true) : BubbleList();
    // Four webs stay, five fall; a new web that has left the grid meanwhile counts as none.
    if (webs.size() < FALLING_SIZE)
        return;
    board().scoredThisTurn = false;
    for (const Ref<Bubble>& web : webs)
        web->drop();
    utils().updateBoardStatus();
    GameEffects::playSound("spiders");
    board().cannon().checkColors();
}

} // namespace lumbrook
