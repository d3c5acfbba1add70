/*
 * Builds the menu's entries through one helper, each with a function that tries to go somewhere
 * and reports whether it did. A false answer, as when the player is offline, keeps the menu open.
 * Which entries can be used is settled apart from that, in updateButtons(), which can be called
 * again when the login changes.
 */
#include "single/view/panels/more/MorePanel.h"

#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/view/GameApp.h"
#include "single/view/components/social/GiftsNotification.h"
#include "single/view/screens/MapScreen.h"

namespace lumbrook {

namespace {

constexpr double DISABLED_ALPHA = 0.5;
constexpr double GIFTS_BADGE_X = 116;

// Returns false without opening anything when there is no connection, so the menu stays for
// another choice.
bool openIfOnline(OpenPanelEvent::Type panel, InitObj initObj = {}) {
    if (!requireOnline())
        return false;
    openPanel(panel, std::move(initObj));
    return true;
}

// Needs no connection and always counts as having gone somewhere, so the menu closes.
bool goTo(std::string_view screen) {
    changeScreen(screen);
    return true;
}

} // namespace

void MorePanel::createChildren() {
    const auto ui = createCommonChildren("MorePanel", lang("panel_more"), {.supportTexture = "panels/moreBack"});
    _giftsButton = addEntry(ui, "button_gifts", "button_gifts", "tooltip_gifts",
                            [] { return openIfOnline(OpenPanelEvent::GIFTS_PANEL); });
    _storyButton =
        addEntry(ui, "button_story", "button_story", "tooltip_story", [] { return goTo(GameApp::STORY_SCREEN); });
    _campButton = addEntry(ui, "button_camp", "button_camp", "tooltip_camp", [] { return goTo(GameApp::CAMP_SCREEN); });
    _moreGamesButton = addEntry(ui, "button_games", "button_moreGames", "tooltip_games", [] {
        return openIfOnline(OpenPanelEvent::CROSS_PROMOTION_PANEL,
                            CrossPromotionData{CrossPromotionModel::MORE_GAMES_SLOT});
    });

    _giftsNotification = _giftsButton->container()->add<GiftsNotification>();
    LayoutManager::position(_giftsNotification, "GiftsNotification.buttonOffset");
    // Replaces the x that the layout has just given and keeps its y, so it has to follow
    // position().
    _giftsNotification->x = GIFTS_BADGE_X;
    // Hidden before updateButtons(), which can show this button but never hides it; the other way
    // round it would stay hidden.
    _moreGamesButton->visible = false;
    updateButtons();
    announceContentReady();
}

// Needs the buttons to exist. Calling it again is harmless, as it sets states outright and adds
// nothing.
void MorePanel::updateButtons() {
    if (MapScreen::ENABLE_GIFTS) {
        // Both conditions must hold. Otherwise the button stays in place, dimmed and without
        // effect, rather than vanishing.
        const bool mayGive = Context::isFBConnected() && HelpersModel::ENABLE_LIFE_GIFT;
        _giftsButton->setEnabled(mayGive);
        _giftsButton->alpha = mayGive ? 1 : DISABLED_ALPHA;
    }
    if (MapScreen::ENABLE_MORE_GAMES) {
        // The layout places the button by its centre; an x of its own wins.
        if (constexpr const char* key = "MorePanel.button_games.x"; LayoutManager::has(key))
            _moreGamesButton->x = LayoutManager::ask(key).toNumber();
        _moreGamesButton->visible = true;
    }
}

// `id` names both the picture and the text. The panel closes when `go` says that it went somewhere.
Ref<Button> MorePanel::addEntry(const ViewBuilder& ui, std::string_view element, std::string_view id,
                                std::string_view toolTipKey, bool (*go)()) {
    // `go` is a plain function pointer, so the functions passed in cannot capture anything; the
    // panel is reached from this action instead.
    const Action action(this, [this, go] {
        if (go())
            close();
    });
    const auto button = ui.button(element, id, action, lang(id));
    Context::popUpManager().assignToolTip(lang(toolTipKey), button,
                                          {.offset = SetupMap::TOOLTIP_OFFSETS_MOBILE, .allowClick = true});
    return button;
}

} // namespace lumbrook
