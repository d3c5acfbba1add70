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
    _txtTimer = ui.label("txtTimer");
    Context::dispatcher().on(ProductEvent::PROGRESSIVE_SALE_UPDATED, this, &ProgressiveSaleBar::update);
    Context::dispatcher().on(ProfileEvent::PROGRESSIVE_SALE_COOLDOWN_TICK, this, &ProgressiveSaleBar::update);
    update();
}

void ProgressiveSaleBar::update() {
    const ProfileModel& profile = Context::profileModel();
    _txtTimer->setText(StringUtil::formatTime(profile.getProgressiveSaleCooldown()));
    setShown(profile.isProgressiveSale() && Context::isOnline());
}

} // namespace lumbrook
