/*
 * Checks two ways in which a count becomes text: langDigits, which groups digits by the locale set
 * in the LangManager, and the plain digits that some views show. The first test switches the
 * locale within one running game and formats the same numbers again. The second fills the shared
 * user model before it adds the views, then reads their text fields by name.
 */
#include "core/managers/LangManager.h"
#include "core/managers/PopUpManager.h"
#include "core/ui/ViewBuilder.h"
#include "platform/display/TextField.h"
#include "single/controller/Navigation.h"
#include "single/model/UserModel.h"
#include "single/model/vos/HelperVO.h"
#include "single/view/GameApp.h"
#include "single/view/bars/player/ExperienceBar.h"
#include "single/view/bars/player/TotalScoreBar.h"
#include "single/view/panels/PermanentHelperPanel.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using DigitsTest = GameTest;

// A German reader takes 10,170 for ten point one seven: every language groups the digits its own way.
TEST_F(DigitsTest, NumbersAreGroupedAsThePlayersLanguageWritesThem) {
    start();
    // French, Norwegian and Swedish expect U+00A0, the no-break space: an ordinary space looks the
    // same but fails the comparison.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "10,170"},      {"de", "10.170"},      {"el", "10.170"},      {"es", "10.170"},
        {"fr", "10\u00a0170"}, {"it", "10.170"},      {"nb", "10\u00a0170"}, {"nl", "10.170"},
        {"pt", "10.170"},      {"sv", "10\u00a0170"}, {"tr", "10.170"},
    };
    LangManager& languages = Context::langManager();
    for (const auto& [locale, grouped] : cases) {
        languages.setLocale(locale);
        EXPECT_EQ(langDigits(10170), grouped) << locale;
        // Three digits fill no more than one group, so 999 stays bare, while 10170 splits into 10
        // and 170.
        EXPECT_EQ(langDigits(999), "999") << locale;
    }
}

// The experience points, the sum of the best scores and a permanent booster's price are written without separators.
TEST_F(DigitsTest, SomeCountsStayPlainDigitsInEveryLanguage) {
    start();
    // German would group 12345 as 12.345, so a view that grouped its digits would fail below.
    Context::langManager().setLocale("de");
    Context::userModel().user()->points = 12345;
    // 10000 + 2345 = 12345, the sum expected of the score bar.
    Context::userModel().user()->highScores.set(1, 10000);
    Context::userModel().user()->highScores.set(2, 2345);
    const auto field = [](const Sprite& within, std::string_view name) {
        const auto found =
            std::ranges::find_if(within.children(), [&](const auto& child) { return child->name == name; });
        // A missing child and one that is not a TextField both end as "(none)", so the comparison
        // fails with a readable text.
        const auto text = found == within.children().end() ? nullptr : as<TextField>(*found);
        return text ? text->text() : "(none)";
    };
    EXPECT_EQ(field(*Context::root().add<ExperienceBar>(), "txtPoints"), "12345");
    EXPECT_EQ(field(*Context::root().add<TotalScoreBar>(), "txtTotalScore"), "12345");

    openPanel(OpenPanelEvent::PERMANENT_HELPER_PANEL,
              std::make_shared<HelperVO>(HelperVO{.name = "rocket", .type = "permanent", .cost = 2500}));
    stepUntil([] { return Context::popUpManager().hasPanel<PermanentHelperPanel>(); });
    const auto panel = Context::popUpManager().getPanel<PermanentHelperPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(field(*panel, "txtCost"), "2500");
}

} // namespace
} // namespace lumbrook
