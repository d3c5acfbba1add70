/*
 * Builds a row whose whole area acts as its check box.
 */
#include "single/view/panels/settings/LocaleItem.h"

#include "core/managers/SoundsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/DisplayUtil.h"
#include "single/controller/Context.h"

namespace lumbrook {

void LocaleItem::setUp() {
    name = "locale_" + _locale;
    const ViewBuilder ui(this, "LocaleItem");
    ui.image("support", "panels/localeItem");
    ui.picture("flag", "flags/" + _locale);
    ui.label("txtLocale", _localeText);
    _selectedButton = ui.toggle("selectedButton", "panels/uncheckedBoxBlank", "panels/checkedBox");
    // The row takes the touches for its children, so the check box gets none of its own and
    // onPress() has to pass the press on.
    touchGroup = true;
    DisplayUtil::addTouchAction(this, {.onPress = {this, &LocaleItem::onPress}});
}

void LocaleItem::onPress() {
    // Whoever listens to the check box sees this as an ordinary press of it.
    _selectedButton->dispatch(Event::TRIGGERED);
    Context::soundsManager().playSound("selection");
}

} // namespace lumbrook
