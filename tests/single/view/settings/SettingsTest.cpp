#include "core/managers/LangManager.h"
#include "core/service/ServiceCaller.h"
#include "platform/services/UrlOpener.h"
#include "single/controller/CallsMap.h"
#include "single/model/UserModel.h"
#include "single/view/game/systems/ShootSystem.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SettingsTest : public LevelScreenTest {
protected:
    static bool isPaused() { return ShootSystem::instance()->disabled(); }
};

TEST_F(SettingsTest, LeavingByTheFansCloseButtonKeepsTheLevelPausedUnderTheExitAlert) {
    play({"1 1 2 2 3 3 3 2 2 1 1"});
    step(SLIDE_FRAMES);
    tap("settingsButton");
    step(SLIDE_FRAMES);
    EXPECT_TRUE(isPaused());
    tap("leaveButton");
    step(3 * SLIDE_FRAMES); // The fan has folded and its dimmer gone.
    EXPECT_THAT(openPanels(), ElementsAre("exitGameAlert"));
    EXPECT_TRUE(isPaused());

    tap("cancelButton");
    step(SLIDE_FRAMES);
    EXPECT_FALSE(isPaused());
}

TEST_F(SettingsTest, AChosenLanguageIsWrittenDownAndToldToTheServerAtOnce) {
    start(5);
    ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
    openPanel(OpenPanelEvent::LOCALES_PANEL);
    step(SLIDE_FRAMES);
    tap("locale_de");
    tap("selectButton");
    ASSERT_TRUE(
        stepUntil([&] { return http->count("changeLocale") > 0 && !Context::serviceCaller().hasCallsInQueue(); }));
    EXPECT_EQ(usersFile()->userData()["userData"]["locale"].toText(), "de");
    EXPECT_EQ(Context::langManager().locale(), "de");
}

class SupportMailTest : public GameTest {};

TEST_F(SupportMailTest, TheHelpButtonWritesToTheSupportBeforeAnyPlayerIsLoaded) {
    prepare();
    launch->startApplication();
    runtime().step(1);
    ASSERT_FALSE(Context::config()["MAX_GIFT_AMOUNT"].isNumber()) << "loaded already";
    Context::callsMap().contactUs(Context::userModel().username(), Context::userModel().userId());
    EXPECT_THAT(services().urlOpener->lastOpened(), StartsWith("mailto:support@example.org?subject="));
}

} // namespace
} // namespace lumbrook
