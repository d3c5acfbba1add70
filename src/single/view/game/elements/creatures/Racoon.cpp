/*
 * Counts down one step a turn and, at zero, takes a shot from the player. The leap is played by a
 * separate image that outlives the racoon: the bubble is disposed as the image sets off, and the
 * shot is lost only when the image lands at the cannon.
 */
#include "single/view/game/elements/creatures/Racoon.h"

#include "core/managers/LayoutManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/MathUtil.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr Duration LEAP_TIME = frames(60);

} // namespace

void Racoon::setUp() {
    Element::setUp();
    _txtCount = ViewBuilder(this, "GameScreen").label("txtRacoon", std::to_string(_cycleCounter));
    // Colours count from 1, the list from 0.
    if (_txtCount->glow)
        _txtCount->glow->color = LayoutManager::ask("Colors.txtScoreFilterColors")[color() - 1].toInt();
}

BubbleObject Racoon::toObject() const {
    BubbleObject record = Element::toObject();
    record.cycleCounter = _cycleCounter;
    return record;
}

void Racoon::activate() {
    if (!canTakeTurn())
        return;
    // A counter of 3 shows 2, then 1, and leaps on the third turn.
    if (--_cycleCounter > 0)
        _txtCount->setText(std::to_string(_cycleCounter));
    else
        leapToLauncher();
}

void Racoon::leapToLauncher() {
    const Ref<Image> thief = GameEffects::createImage("bubble/" + getAssetName());
    addAboveBoard(thief, pos());
    utils().addBubbleAnimationToQueue(thief);
    // The landing callback must not touch the racoon, which is disposed by then; it captures only
    // the image.
    tween(thief, LEAP_TIME)
        .position(board().cannon().origin())
        .rotation(2 * MathUtil::TWO_PI)
        .onComplete(lasting([thief] {
            thief->dispose();
            utils().removeBubbleAnimationFromQueue(thief);
            eatShot();
        }));
    disposeSilently();
}

void Racoon::eatShot() {
    GameEffects::playSound("racoon_eat");
    // With no shots left nothing is taken or noted, so the count is not pushed below zero.
    if (GameModel& game = Context::gameModel(); game.bubblesLeft() > 0) {
        game.setBubblesLeft(game.bubblesLeft() - 1);
        utils().noteRacoonEat();
    }
}

void Racoon::pop(int matchLength) {
    if (!isDisposed())
        GameEffects::playSound("racoon_kill");
    Element::pop(matchLength);
}

} // namespace lumbrook
