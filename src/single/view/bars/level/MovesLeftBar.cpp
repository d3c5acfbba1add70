/*
 * Shows the shots left, read afresh from the game model whenever one of the events it listens to
 * arrives. A resize replaces the label, since its style comes from the layout. When one of the two
 * shot boosters is activated, a tween hands its shots to the board's history in steps.
 */
#include "single/view/bars/level/MovesLeftBar.h"

#include "core/events/ScreenEvent.h"
#include "core/ui/ViewBuilder.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/events/HelperEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/view/game/BoardUtils.h"

namespace lumbrook {

namespace {

constexpr Duration INCREASE_TIME = frames(30);

/// Hands out a booster's shots bit by bit. It only ever adds, so that a shot fired meanwhile stays spent.
struct MovesGrant : Object {
    // Grants only the difference from the total before: totals of 1, 1 and 3 grant 1, 0 and 2
    // shots. Without a board the total is not recorded either, so a later call would still include
    // those shots.
    void handOutUpTo(int total) {
        if (BoardUtils* utils = BoardUtils::instance())
            utils->history().grantMoves(total - std::exchange(handedOut, total));
    }

    int handedOut = 0;
};

} // namespace

void MovesLeftBar::setUp() {
    Sprite::setUp();
    _picture = add<Image>(ViewBuilder::texture("bars/movesBar"));
    _txtMovesLeft = ViewBuilder(this, "MovesLeftBar").label("txtMovesLeft");
    updateText();
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &MovesLeftBar::onResize);

    for (const auto type : {GameEvent::START_GAME, GameEvent::GAME_STARTED, GameEvent::BUBBLES_LEFT_CHANGE})
        Context::dispatcher().on(type, this, &MovesLeftBar::updateText);
    Context::dispatcher().on(HelperEvent::ACTIVATE_HELPER, this, &MovesLeftBar::onHelper);
}

void MovesLeftBar::onResize() {
    _picture->setTexture(ViewBuilder::texture("bars/movesBar"));
    _picture->readjustSize();
    release(_txtMovesLeft);
    // Phones are always portrait.
    _txtMovesLeft = ViewBuilder(this, "MovesLeftBar_Portrait").label("txtMovesLeft");
    updateText();
}

void MovesLeftBar::updateText() {
    _txtMovesLeft->setText(std::to_string(Context::gameModel().bubblesLeft()));
}

void MovesLeftBar::onHelper(const HelperEvent& event) {
    if (event.helper != HelpersModel::EXTRA_MOVES && event.helper != HelpersModel::MOVES_BONUS)
        return;
    // The number of shots comes from the model's entry, so an unknown booster grants none.
    const auto helper = Context::helpersModel().getHelper(event.helper);
    if (!helper)
        return;
    const auto grant = make<MovesGrant>();
    tween(grant, INCREASE_TIME)
        .property(
            "handedOut", [] { return 0.0; },
            [grant = grant.get()](double total) { grant->handOutUpTo(static_cast<int>(total)); },
            helper->params.extraMoves)
        .ease(ease::LINEAR)
        .in(this);
}

} // namespace lumbrook
