/*
 * Gives the sale bars their button, whose press opens the panel only if requireOnline allows it,
 * and one way to change visibility that reports real changes.
 */
#include "single/view/bars/sales/SaleBar.h"

#include "core/managers/PopUpManager.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"

namespace lumbrook {

ViewBuilder SaleBar::createButton(std::string layoutKey, std::string_view texture, const std::string& sale,
                                  OpenPanelEvent::Type panel) {
    const auto open = [panel] {
        if (requireOnline())
            openPanel(panel);
    };
    const ViewBuilder ui(this, std::move(layoutKey));
    // With "newPlayerSale" the keys are "button_newPlayerSale" and "tooltip_newPlayerSale".
    const auto button = ui.button("button", texture, {this, open}, lang("button_" + sale));
    button->name = texture;
    Context::popUpManager().assignToolTip(lang("tooltip_" + sale), button,
                                          {.align = AlignUtil::ALIGN_LEFT_BOTTOM, .offset = Point{0, 10}});
    return ui;
}

void SaleBar::setShown(bool isShown) {
    // The event goes out once visible holds the new value; true to true sends nothing.
    if (std::exchange(visible, isShown) != isShown)
        dispatch(Event::CHANGE);
}

} // namespace lumbrook
