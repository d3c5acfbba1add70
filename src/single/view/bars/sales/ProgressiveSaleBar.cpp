/*
 * Decides from two sides whether the sale's button shows: an update checks that the sale runs and
 * the device is online, while each cooldown tick checks the connection again and rewrites the
 * countdown.
 */
#include "single/view/bars/sales/ProgressiveSaleBar.h"

#include "core/utils/StringUtil.h"
#include "single/controller/Context.h"
#include "single/events/ProductEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/model/ProfileModel.h"

namespace lumbrook {

void ProgressiveSaleBar::setUp() {
    SaleBar::setUp();
    const auto ui = createButton("ProgressiveSaleBar", "progressiveSaleButton", "progressiveSale",
                                 OpenPanelEvent::PROGRESSIVE_SALE_PANEL);
    // The countdown is written, and the network looked at, from the first update or tick on.
    _txtTimer = ui.label("txtTimer");
    // Set directly and not through setShown, so this line sends no change event.
    visible = Context::profileModel().isProgressiveSale();
    Context::dispatcher().on(ProductEvent::PROGRESSIVE_SALE_UPDATED, this, &ProgressiveSaleBar::onSaleUpdated);
    Context::dispatcher().on(ProfileEvent::PROGRESSIVE_SALE_COOLDOWN_TICK, this, &ProgressiveSaleBar::onTick);
}

void ProgressiveSaleBar::onSaleUpdated() {
    setShown(Context::profileModel().isProgressiveSale() && Context::isOnline());
}

void ProgressiveSaleBar::onTick() {
    const int secondsLeft = Context::profileModel().getProgressiveSaleCooldown();
    // At zero the connection is left out, or an online device would show a hidden bar for a moment
    // and send two change events.
    if (secondsLeft != 0)
        setShown(Context::isOnline());
    _txtTimer->setText(StringUtil::formatTime(secondsLeft));
    if (secondsLeft == 0)
        setShown(false);
}

} // namespace lumbrook
