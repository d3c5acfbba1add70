/*
 * Checks the static set-up of the game: what the server choice decides, the bitmap font, the fade
 * times, the alert after a failed retry and the handing over of stored calls. The settings are
 * static members, so a case first puts those it depends on into a known state and reads the result
 * from the same members after the call.
 */
#include "single/controller/SetupMap.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/ui/Panel.h"
#include "core/ui/Screen.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/text/BitmapFont.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"
#include "single/controller/CallsMap.h"
#include "single/view/alerts/system/ServerErrorAlert.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using SetupMapTest = GameTest;

TEST_F(SetupMapTest, TheServerChoiceGivesTheVersionAndTheContentPath) {
    prepare();
    Settings settings;
    settings.contentPath = "https://content.test";
    // Both are turned on first, so the check below proves that basicSetup turns them off and does
    // not merely find them off.
    ServiceCaller::USE_SIGNATURE = true;
    CallsMap::USE_ENDPOINT_ALIASES = true;

    // Without a second argument the choice falls on "live".
    SetupMap::basicSetup(settings);
    EXPECT_EQ(SetupMap::API_CHOICE, "live");
    EXPECT_EQ(SetupMap::VERSION, "v15.0.57");
    EXPECT_EQ(SetupMap::REMOTE_BASE_PATH, "https://content.test");
    EXPECT_FALSE(ServiceCaller::USE_SIGNATURE || CallsMap::USE_ENDPOINT_ALIASES);

    SetupMap::basicSetup(settings, "local");
    EXPECT_EQ(SetupMap::REMOTE_BASE_PATH, ".");
    EXPECT_EQ(SetupMap::VERSION, "v15.0.57");

    SetupMap::basicSetup(settings, "debug");
    EXPECT_THAT(SetupMap::VERSION, testing::MatchesRegex("v4\\.0\\.[0-9]+"));
    // The first five characters, "v4.0.", are skipped, so "v4.0.123456" gives 123456. The number
    // differs between runs, hence a bound and no fixed value.
    EXPECT_LE(std::stoi(SetupMap::VERSION.substr(5)), 1'000'000);
    EXPECT_EQ(SetupMap::REMOTE_BASE_PATH, "https://content.test");
}

TEST_F(SetupMapTest, TheBitmapFontIsMadeFromItsPackagedTableAndItsRegionInTheAtlasThatStays) {
    start(3);
    const Ref<BitmapFont> font = TextField::getBitmapFont("MergeProBitmap");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->texture(), Context::assetsManager().getTexture("MergeProBitmap"));
    // The same texture by both ways, by name and through the atlas, shows that the font uses the
    // atlas region and no copy.
    EXPECT_EQ(font->texture(), Context::assetsManager().getTextureAtlas("common0")->texture("MergeProBitmap"));
    // The literal holds whole code points, so an accented or Greek letter is one step of the loop.
    // The view leaves out the closing zero, which a loop over the bare literal would look up too.
    for (const char32_t character : std::u32string_view(U"0123456789 +-:%,.!?ABCXYZabcxyzÄÖÜäöüßçéñğışΩωάίό"))
        EXPECT_TRUE(font->hasGlyph(character)) << static_cast<unsigned>(character);
    EXPECT_GT(font->glyph(U'8').advance, 0.3);
    EXPECT_LT(font->glyph(U'8').advance, 1);
}

TEST_F(SetupMapTest, AFirstRunHasTheBitmapFontToo) {
    start();
    ASSERT_TRUE(SetupMap::FIRST_RUN);
    const Ref<BitmapFont> font = TextField::getBitmapFont("MergeProBitmap");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->texture(), Context::assetsManager().getTexture("MergeProBitmap"));
}

TEST_F(SetupMapTest, TheStartShortensOnlyThePanelsFadeTime) {
    start();
    EXPECT_EQ(Panel::PANEL_FADE_TIME, 0.1);
    EXPECT_EQ(Panel::PANEL_SLIDE_TIME, 0.6);
    EXPECT_EQ(Screen::SCREEN_FADE_TIME, 0.3);
}

TEST_F(SetupMapTest, ARetryFailureWithoutARetryIsFatalAndADevelopersServerShowsNone) {
    start(3);
    // Set after the start, which makes its own choice of server.
    SetupMap::API_CHOICE = "local";
    SetupMap::onCallRetryError();
    EXPECT_THAT(openPanels(), testing::IsEmpty());

    SetupMap::API_CHOICE = "live";
    // Called twice: a second failure must not open a second alert over the first.
    SetupMap::onCallRetryError();
    SetupMap::onCallRetryError();
    ASSERT_THAT(openPanels(), testing::ElementsAre("serverErrorAlert"));
    Context::popUpManager().getPanel<ServerErrorAlert>()->close();
    // Closing the alert asks the application to quit, which is what makes the failure fatal.
    EXPECT_TRUE(currentStage().isExitRequested());
}

// The parameter says whether the network is up.
struct MergeOfflineTest : GameTest, testing::WithParamInterface<bool> {};

TEST_P(MergeOfflineTest, StoredCallsReachTheClientAndOfflineTheUsersFileIsHeld) {
    const bool online = GetParam();
    start(3);
    // The start may have queued calls of its own. They have to be gone first, or the check for a
    // queued call would pass without the stored one.
    ASSERT_TRUE(stepUntil([] { return !Context::serviceCaller().hasCallsInQueue(); }));
    services().network->setCondition(online ? Network::Condition::Up : Network::Condition::Down);
    const Value call = Value::object({{"endpoint", "removeCoins"}, {"params", Value::object({{"amount", 7}})}});
    // Written straight into the record, in the form that a stored queue has: a list of endpoints
    // with their params.
    Context::storageManager().userData().set("callsQueue", Value::list({call}));

    SetupMap::mergeOffline();
    EXPECT_TRUE(Context::serviceCaller().hasCallsInQueue());
    // Offline the writing of the users file is held back; online it goes on.
    EXPECT_EQ(Context::storageManager().isFlushingSuspended(), !online);
}

INSTANTIATE_TEST_SUITE_P(Network, MergeOfflineTest, testing::Bool());

} // namespace
} // namespace lumbrook
