/*
 * Builds a grid of languages joined by one radio group, and applies the selected one when the
 * panel closes. The select button does nothing but close, so close() is the single place where the
 * choice takes effect. Rows, radio buttons and SUPPORTED_LOCALES share one order, which lets the
 * selected index name the locale.
 */
#include "single/view/panels/settings/LocalesPanel.h"

#include "core/managers/LangManager.h"
#include "core/ui/Group.h"
#include "core/ui/RadioGroup.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameStartData.h"
#include "single/view/GameApp.h"
#include "single/view/panels/settings/LocaleItem.h"

#include <sstream>

namespace lumbrook {

void LocalesPanel::createChildren() {
    const auto ui = createCommonChildren("LocalesPanel", lang("panel_locales_title"));
    const auto group = _localesGroup = make<Group>(Group::TILE_LAYOUT);
    group->setHorizontalGap(ui.number("localesGroup.horizontalGap"));
    group->setVerticalGap(ui.number("localesGroup.verticalGap"));
    group->setRequestedColumns(static_cast<int>(ui.number("localesGroup.requestedColumns")));

    _localesRadio = make<RadioGroup>();
    std::istringstream names(lang("panel_locales"));
    for (const std::string locale : SUPPORTED_LOCALES) {
        std::string localeText = locale;
        // Names are paired with codes by position: "English,Español" names "en" and "es". Once the
        // text has run out, getline leaves the string untouched and the row shows its code
        // instead.
        std::getline(names, localeText, ',');
        const Ref<Button> checkBox = group->add<LocaleItem>(locale, localeText)->selectedButton();
        _localesRadio->addButton(checkBox);
        if (locale == Context::langManager().locale())
            _localesRadio->setSelectedButton(checkBox);
    }
    ui.place("localesGroup", group);
    _selectButton = ui.button("selectButton", "panels/playOnButton", closeAction(), lang("button_select"));
    announceContentReady();
}

// What is asked to follow the closing is not taken: the language and the way on are the panel's own.
void LocalesPanel::close(Action) {
    const bool fromStartScreen = initObj.get<Data>().fromStartScreen;
    // Read before Panel::close(), because disposing of the panel also disposes of the radio group.
    const int selected = _localesRadio->selectedIndex();
    if (fromStartScreen)
        FunnelController::funnel(FunnelController::FUNNEL_SELECTED_LOCALE);
    Panel::close();
    // A negative index means that no row is selected, and the language then stays as it was.
    if (selected >= 0)
        Context::userModel().setLocale(SUPPORTED_LOCALES.at(static_cast<std::size_t>(selected)));
    if (fromStartScreen && SetupMap::FIRST_RUN && Context::isRegisteredGuest())
        changeScreen(GameApp::GAME_SCREEN, GameStartData{.level = 1});
}

void LocalesPanel::onDispose() {
    // The radio group is never added to the display list, so it is disposed of by hand.
    _localesRadio->dispose();
    Panel::onDispose();
}

} // namespace lumbrook
