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
    as<Spiders>(create({.row = cell->row, .column = cell->column, .type = SPIDERS_TYPE, .color = WEB_COLOR}))
        ->wrap(*shot);
    utils().dropBubbles();
    return 0;
}

/// This new web takes the shot's place, and looks like it until the threads have closed.
void Spiders::wrap(Bubble& shot) {
    const Point cellPosition = position();
    setPosition(shot.position());
    moveBubble(_row, _column, cellPosition);
    fakeBubbleImage(shot.is(RAINBOW_TYPE) ? "rainbow" : fmt::format("bubble{}", std::max(shot.color(), 1)));
    shot.disposeSilently();

    wearClip("spiders", Wear::OverPicture, WRAP_FPS);
    if (_clip) {
        play({}, {this, [this] {
                      takeOffClip();
                      updateBubble(SPIDERS_TYPE);
                  }});
        utils().addPendingAnimation(this);
    } else {
        updateBubble(SPIDERS_TYPE);
    }
    _checksSize = true;
    later(BEFORE_SIZE_CHECK, [this] {
        if (!std::exchange(_checksSize, false))
            return;
        utils().removePendingAnimationFromQueue(this);
        checkForSpidersSize();
    });
}

void Spiders::disposeAnimation() {
    if (std::exchange(_checksSize, false))
        utils().removePendingAnimationFromQueue(this);
}

void Spiders::checkForSpidersSize() {
    const BubbleList webs = isInGrid() ? BoardSearch::checkForMatch(grid(), *this, true) : BubbleList();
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
