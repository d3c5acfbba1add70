/*
 * Lays out the disc, the number and the plus sign once in setUp; update then switches their
 * visibility by stock, lock and pick.
 */
#include "single/view/components/boosters/StockBadge.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/TextField.h"
#include "single/model/vos/HelperVO.h"

namespace lumbrook {

void StockBadge::setUp() {
    Sprite::setUp();
    touchable = false;
    const ViewBuilder ui(this, _layoutKey);
    ui.image("checkmarkBackground", "bars/helperAmountBg");
    _txtAmount = ui.label("txtAmount");
    _addIcon = ui.image("addIcon", "bars/addHelper");
}

void StockBadge::update(const HelperVO& helper, bool isLocked, bool isPicked) {
    const bool hasStock = helper.amount > 0;
    // With 3 in stock even a locked booster shows its 3. With none, a locked one shows nothing and
    // an unlocked one the plus.
    visible = hasStock || !isLocked;
    _addIcon->visible = !hasStock && !isPicked && !isLocked;
    _txtAmount->visible = hasStock && !isPicked;
    _txtAmount->setText(std::to_string(helper.amount));
}

} // namespace lumbrook
