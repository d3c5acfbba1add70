/*
 * Shows a number in a bubble and hides the whole badge at 0 or below. When it counts gifts it
 * reads the pending ones afresh on each MESSAGES_CHANGE; otherwise it starts at 0, hidden, until
 * setValue is called.
 */
#include "single/view/components/social/GiftsNotification.h"

#include "core/ui/ViewBuilder.h"
#include "single/controller/Context.h"
#include "single/events/HelperEvent.h"
#include "single/model/HelpersModel.h"

namespace lumbrook {

void GiftsNotification::setUp() {
    touchable = false;
    const ViewBuilder ui(this, "GiftsNotification");
    add<Image>(ViewBuilder::texture("notificationBubble"));
    _txtGifts = ui.label("txtGifts");
    const auto update = [this] { setValue(_countsGifts ? Context::helpersModel().giftsPendingAccept() : 0); };
    if (_countsGifts)
        Context::dispatcher().on(HelperEvent::MESSAGES_CHANGE, this, update);
    // The event tells only of later changes, so the first value is set here.
    update();
}

void GiftsNotification::setValue(int value) {
    _txtGifts->setText(std::to_string(value));
    visible = value > 0;
}

} // namespace lumbrook
