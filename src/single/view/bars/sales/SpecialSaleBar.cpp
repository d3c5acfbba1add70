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
    _txtTimer = ui.label("txtTimer");
    Context::dispatcher().on(ProductEvent::SPECIAL_SALE_UPDATED, this, &SpecialSaleBar::update);
    Context::dispatcher().on(ProfileEvent::SALE_COOLDOWN_TICK, this, &SpecialSaleBar::update);
    update();
}

void SpecialSaleBar::update() {
    setShown(Context::profileModel().isDeal());
    _txtTimer->setText(StringUtil::formatTime(Context::profileModel().getSaleCooldown()));
}

} // namespace lumbrook
