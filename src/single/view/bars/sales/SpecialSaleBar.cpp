/*
 * Shows the deal's button while the profile has a deal, and rewrites the countdown on each tick.
 * Only a sale update can bring the bar up; a tick can only hide it.
 */
#include "single/view/bars/sales/SpecialSaleBar.h"

#include "core/utils/StringUtil.h"
#include "single/controller/Context.h"
#include "single/events/ProductEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/model/ProfileModel.h"

namespace lumbrook {

void SpecialSaleBar::setUp() {
    SaleBar::setUp();
    const auto ui = createButton("SpecialSaleBar", "specialSaleButton", "specialSale", OpenPanelEvent::DEALS_PANEL);
    // The countdown is written from the first tick on.
    _txtTimer = ui.label("txtTimer");
    Context::dispatcher().on(ProductEvent::SPECIAL_SALE_UPDATED, this, &SpecialSaleBar::onSaleUpdated);
    Context::dispatcher().on(ProfileEvent::SALE_COOLDOWN_TICK, this, &SpecialSaleBar::onTick);
    // Matches the bar to the model from the start, which may already send a change event.
    onSaleUpdated();
}

void SpecialSaleBar::onSaleUpdated() {
    setShown(Context::profileModel().isDeal());
}

void SpecialSaleBar::onTick() {
    const int secondsLeft = Context::profileModel().getSaleCooldown();
    _txtTimer->setText(StringUtil::formatTime(secondsLeft));
    // Hides the bar as the countdown runs out, without waiting for an update.
    if (secondsLeft == 0)
        setShown(false);
}

} // namespace lumbrook
