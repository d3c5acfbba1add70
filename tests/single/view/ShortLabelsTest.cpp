#include "core/managers/LangManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "single/events/OpenAlertEvent.h"
#include "single/model/vos/LevelStartData.h"
#include "single/shop/ShopTest.h"
#include "single/view/alerts/system/UpdateAppAlert.h"
#include "single/view/panels/settings/LocalesPanel.h"

namespace lumbrook {
namespace {

/// The smallest share of its size that a button's or a seal's words may shrink to beside their neighbours.
constexpr double LEAST_SHRINK = 0.8;
/// A level marked hard, whose start panel wears the seal.
constexpr int HARD_LEVEL = 24;

/// The words stay about as large as their neighbours' in every language; a price stays on the line of its words.
void expectKeepsItsSize(TextField& field, const char* key, bool isPrice = false) {
    SCOPED_TRACE(key);
    for (const char* locale : LocalesPanel::SUPPORTED_LOCALES) {
        field.setText(Context::langManager().getLangForced(key, locale, 90));
        EXPECT_GE(field.fittedFontSize(), LEAST_SHRINK * field.fontSize) << locale << ": " << field.text();
        if (isPrice) {
            EXPECT_EQ(field.lineCount(), 1) << locale << ": " << field.text();
        }
    }
}

/// The words of small buttons and seals stay about as large as their neighbours' in every language, instead of
/// shrinking to fit.
TEST_F(ShopTest, ShortLabelsKeepTheirSizeInEveryLanguage) {
    struct Case {
        std::function<void()> open;
        const char* field; // A button's label, or a text of its own.
        const char* key;
        bool isPrice = false; // A price stays on the line of its words.
    };
    const Case cases[] = {
        {[] { openAlert(OpenAlertEvent::EXIT_GAME_ALERT); }, "cancelButton", "button_return"},
        {[] { openAlert(OpenAlertEvent::EXIT_GAME_ALERT); }, "exitButton", "button_exit"},
        {[] { openPanel(OpenPanelEvent::ADD_CURRENCY_PANEL, std::string(UserModel::COINS_CURRENCY)); },
         "bestValue.label", "panel_addCoins_bestValue"},
        {[] { openPanel(OpenPanelEvent::ADD_CURRENCY_PANEL, std::string(UserModel::COINS_CURRENCY)); },
         "goodValue.label", "panel_addCoins_goodValue"},
        {[] { openAlert(OpenAlertEvent::UPDATE_APP_ALERT, UpdateAppAlert::Data{}); }, "softUpdateButton",
         "button_update"},
        {[] { openPanel(OpenPanelEvent::MORE_PANEL); }, "button_games", "button_moreGames"},
        {[] { openAlert(OpenAlertEvent::MOVES_BLOW_ALERT); }, "buyButton", "button_neutralize", true},
        {[] { openAlert(OpenAlertEvent::NO_POSSIBLE_MOVES_ALERT); }, "buyButton", "button_shuffle", true},
        {[] { openAlert(OpenAlertEvent::OUT_OF_TIME_ALERT); }, "buyButton", "button_buyTime", true},
        {[] { openPanel(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{.levelNo = HARD_LEVEL}); }, "txtHardTag",
         "hard"},
    };
    for (const Case& each : cases) {
        each.open();
        settle();
        const Ref<DisplayObject> found = find(each.field);
        const Ref<TextField> field = as<Button>(found) ? as<Button>(found)->labelField() : as<TextField>(found);
        ASSERT_TRUE(field) << each.key;
        expectKeepsItsSize(*field, each.key, each.isPrice);
        Context::popUpManager().closeAllPanels();
        settle();
    }

    // Those that show only at times: the map's seal of a hard level, the treasure chests' sign, the offers' buttons on
    // the map, the start screen's social button and the buttons that give something for an advert, each made from its
    // layout as its holder makes it.
    struct Built {
        const char* layout;
        const char* element;
        const char* key;
        const char* buttonTexture = nullptr; // For a button's label.
    };
    const Built built[] = {
        {"MapLevel", "txtHardTag", "hard"},
        {"ChestsBarricade", "label", "chests_sign_label"},
        {"NewSaleBar", "button", "button_newPlayerSale", "newSaleButton"},
        {"SpecialSaleBar", "button", "button_specialSale", "specialSaleButton"},
        {"ProgressiveSaleBar", "button", "button_progressiveSale", "progressiveSaleButton"},
        {"StartScreen", "facebookButton", "facebookConnect", "fbStartupButton"},
        {"OutOfMovesAlert", "btnAdvFree", "buy_for_free", "btnAdvFree"},
        {"BoostersSelector", "btnAdvFree", "buy_for_free", "btnAdvFree2"},
    };
    for (const Built& each : built) {
        const auto holder = make<Sprite>();
        const ViewBuilder ui(holder, each.layout);
        const std::string english = Context::langManager().getLangForced(each.key, "en");
        const Ref<TextField> field = each.buttonTexture
                                         ? ui.button(each.element, each.buttonTexture, {}, english)->labelField()
                                         : ui.label(each.element, english);
        ASSERT_TRUE(field) << each.key;
        expectKeepsItsSize(*field, each.key);
        holder->dispose();
    }
}

} // namespace
} // namespace lumbrook
