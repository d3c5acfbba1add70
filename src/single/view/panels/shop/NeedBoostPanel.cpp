/*
 * Offers a mystery box during a level, for a price taken from the configuration. The buy button
 * and a tap on the box both lead to onBuy(), which draws a booster, locks the panel and plays the
 * opening; showPrize() then releases a MysteryPrize and the panel closes. No coins are taken here,
 * because the prize charges for itself when it lands. Delayed calls drive the timeout, the reveal
 * and the closing, so each change of course cancels the pending ones first.
 */
#include "single/view/panels/shop/NeedBoostPanel.h"

#include "core/managers/SoundsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/view/panels/shop/MysteryBox.h"

namespace lumbrook {

namespace {

constexpr double BOX_SCALE = 1.3;
constexpr Duration OPENING = frames(60);
constexpr Duration PRIZE_ON_SHOW = frames(70);
constexpr Point PRIZE_OFFSET{0, -70};

} // namespace

void NeedBoostPanel::createChildren() {
    _cost = MysteryPool::settings()["cost"].toInt();
    const auto ui = createCommonChildren("NeedBoostPanel", lang("panel_needBoost_title"));
    _buyButton = ui.button("buyButton", "panels/playOnButton", {this, &NeedBoostPanel::onBuy}, std::to_string(_cost));
    ui.decoration("coinSymbol", "bars/coin");
    _box = ui.clip("boxPosition", "box", "Vorividev");
    // The clip can be missing; the buy button then still works, and the later uses of the box test
    // for it too.
    if (_box) {
        _box->gotoAndStop(1);
        _box->setScale(BOX_SCALE);
        _box->touchable = true;
        _box->loop = false;
    }
    AlignUtil::flip(ui.decoration("char3", "panels/char3"), AlignUtil::FLIP_HORIZONTAL);

    // An invisible sheet of stage size behind everything else, so that a tap beside the panel's
    // contents closes it.
    _catcher = addChildAt(make<Quad>(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT), 0);
    _catcher->alpha = 0;
    AlignUtil::centerMiddle(support, _catcher);
    on(TouchEvent::TOUCH, this, &NeedBoostPanel::onTouch);

    announceContentReady();
    Context::gameModel().pauseGame();
    delayedCall(seconds(MysteryPool::settings()["timeout"].numberOr(0)), closeAction());
}

void NeedBoostPanel::onTouch(const TouchEvent& event) {
    if (_box && event.touchOn(_box, TouchPhase::Ended))
        onBuy();
    else if (event.touchOn(_catcher, TouchPhase::Ended))
        close();
}

void NeedBoostPanel::onBuy() {
    // Stops the timeout, which could otherwise close the panel during the opening or behind the
    // currency alert. After that alert the panel stays open with no countdown.
    killDelayedCalls(this);
    if (Context::userModel().coins() < _cost) {
        openAlert(OpenAlertEvent::NO_CURRENCY_ALERT, UserModel::COINS_CURRENCY);
        return;
    }
    // The first entry of the shuffled pool is the draw: a booster with 50 of 100 entries comes up
    // half the time.
    const auto pool = ArrayUtil::shuffle(MysteryPool::current().entries(MysteryPool::settings()));
    // A draw with no flight would leave the panel open with its buttons and the box dead and no timeout: it closes.
    if (pool.empty() || !MysteryPrize::canBe(pool.front())) {
        close();
        return;
    }
    // From here a second tap must not start another draw or close the panel before the prize is
    // out.
    off(TouchEvent::TOUCH, this);
    closeButton->setEnabled(false);
    _buyButton->setEnabled(false);
    if (_box)
        _box->play();
    Context::soundsManager().playSound("openGift");
    delayedCall(OPENING, {this, [this, booster = pool.front()] { showPrize(booster); }});
}

void NeedBoostPanel::showPrize(const std::string& booster) {
    const Point box = localToGlobal(LayoutManager::askPoint("NeedBoostPanel.boxPosition"));
    // Added to the parent so that it survives the panel, whose closing starts after 70 frames
    // while the prize is still in its 90 frames of growth.
    parent()->add<MysteryPrize>(booster, _cost)->setPosition(box + PRIZE_OFFSET);
    delayedCall(PRIZE_ON_SHOW, closeAction());
}

void NeedBoostPanel::close(Action onClose) {
    // Closing during the opening also cancels the reveal, so no prize appears and nothing is
    // charged.
    killDelayedCalls(this);
    Context::gameModel().resumeGame();
    Panel::close(std::move(onClose));
}

} // namespace lumbrook
