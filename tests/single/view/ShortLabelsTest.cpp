#include "core/managers/LangManager.h"
#include "core/ui/Button.h"
#include "single/events/OpenAlertEvent.h"
#include "single/shop/ShopTest.h"
#include "single/view/alerts/system/UpdateAppAlert.h"
#include "single/view/panels/settings/LocalesPanel.h"

namespace lumbrook {
namespace {

/// The smallest share of its size that a button's or a seal's words may shrink to beside their neighbours.
constexpr double LEAST_SHRINK = 0.8;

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
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        each.open();
        settle();
        const Ref<DisplayObject> found = find(each.field);
        const Ref<TextField> field = as<Button>(found) ? as<Button>(found)->labelField() : as<TextField>(found);
        ASSERT_TRUE(field);
        for (const char* locale : LocalesPanel::SUPPORTED_LOCALES) {
            field->setText(Context::langManager().getLangForced(each.key, locale, 90));
            EXPECT_GE(field->fittedFontSize(), LEAST_SHRINK * field->fontSize) << locale << ": " << field->text();
            if (each.isPrice) {
                EXPECT_EQ(field->lineCount(), 1) << locale << ": " << field->text();
            }
        }
        Context::popUpManager().closeAllPanels();
        settle();
    }
}

} // namespace
} // namespace lumbrook
