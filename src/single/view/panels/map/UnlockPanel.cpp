/*
 * Shows what opening the gate costs and gives, next to a countdown that runs with the profile's
 * ticks. The panel can end in two ways: the countdown reaches zero and closes it, or the player
 * pays and the lock is reset. Both the price and the boosters come from the LockVO read at the
 * start.
 */
#include "single/view/panels/map/UnlockPanel.h"

#include "core/ui/Group.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/Context.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/view/components/map/MapGate.h"

namespace lumbrook {

void UnlockPanel::createChildren() {
    _lock = initObj.get<LockVO>();
    const auto ui = createCommonChildren("UnlockPanel", lang("panel_unlock_title"));
    ui.button("buyButton", "panels/playOnButton", {this, &UnlockPanel::onPay}, std::to_string(_lock.price));
    ui.label("txtSubtitle", lang("panel_unlock_subtitle"));
    createBoosters(ui, ui.image("holder", "panels/holderBg"));
    ui.picture("picture", "panels/unlockZonePicture");
    ui.image("timer", "panels/timer");
    _txtTimer = ui.label("txtTimer");
    ui.decoration("coinSymbol", "bars/coin");

    // The timer's text must exist before this, as both the tick and the direct call write to it.
    Context::dispatcher().on(ProfileEvent::MAP_LOCK_COOLDOWN_TICK, this, &UnlockPanel::updateTimer);
    updateTimer();
    // The wait may already be over, in which case updateTimer() has just closed the panel.
    if (!isClosing())
        announceContentReady();
}

void UnlockPanel::createBoosters(const ViewBuilder& ui, const Ref<DisplayObject>& holder) {
    const auto row = add<Group>(Group::HORIZONTAL_LAYOUT, ui.number("boostersGroup.gap"));
    for (const LockVO::Gift& gift : _lock.helpers) {
        const auto cell = make<Sprite>();
        const ViewBuilder pieces = ui.into(cell);
        pieces.image("boosterBg", "panels/booster");
        pieces.picture("icon", fmt::format("helpers/{}_big", gift.name));
        pieces.picture("checkmarkBackground", "bars/helperAmountBg");
        pieces.label("txtAmount", std::to_string(gift.amount));
        row->addChild(cell);
    }
    // Centred after the cells are in, since the row's size comes from them.
    AlignUtil::centerMiddle(holder, row);
}

void UnlockPanel::updateTimer() {
    const int secondsLeft = Context::profileModel().getMapLockCooldown();
    _txtTimer->setText(MapGate::formatCountdown(secondsLeft));
    if (secondsLeft == 0)
        close();
}

void UnlockPanel::onPay() {
    // Having exactly the price is enough. Too few coins bring up the alert and leave this panel
    // open.
    if (Context::userModel().coins() < _lock.price) {
        Context::dispatcher().dispatch(OpenAlertEvent::NO_CURRENCY_ALERT,
                                       {.initObj = std::string(UserModel::COINS_CURRENCY), .offset = Point{0, 10}});
        return;
    }
    close();
    // The price is read after close(), so the panel must outlive that call.
    Context::profileModel().resetMapLock(_lock.price);
}

} // namespace lumbrook
