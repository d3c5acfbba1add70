#include "core/events/SoundEvent.h"
#include "core/managers/LangManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/service/ServiceCaller.h"
#include "core/ui/Button.h"
#include "core/utils/AlignUtil.h"
#include "platform/services/UrlOpener.h"
#include "single/controller/CallsMap.h"
#include "single/model/UserModel.h"
#include "single/view/bars/SettingsBar.h"
#include "single/view/game/systems/ShootSystem.h"
#include "single/view/panels/settings/SettingsPanel.h"
#include "single/view/panels/settings/SettingsPanel2.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SettingsTest : public LevelScreenTest {
protected:
    static bool isPaused() { return ShootSystem::instance()->disabled(); }

    /// The current screen's control has its children in the one order, and opens its fan in the other.
    static void expectOrders(const std::vector<std::string>& children, const std::vector<std::string>& fan) {
        step(SLIDE_FRAMES);
        const auto cog = find("settingsButton", *Context::screensManager().currentScreen());
        auto* control = dynamic_cast<SettingsPanel2*>(cog ? cog->parent() : nullptr);
        ASSERT_TRUE(control);
        std::vector<std::string> built;
        for (const auto& child : control->children())
            built.push_back(child->name);
        EXPECT_EQ(built, children);

        const Point parked = control->childByName(fan.front())->position();
        tap("settingsButton");
        std::vector<std::string> left;
        for (int frame = 0; frame < 30 && left.size() < fan.size(); ++frame) {
            step(1);
            for (const std::string& name : fan)
                if (std::ranges::count(left, name) == 0 && control->childByName(name)->position() != parked)
                    left.push_back(name);
        }
        EXPECT_EQ(left, fan);
    }
};

// The fan's close button asks for the exit alert and folds the fan, whose folding resumes the level; the exit button
// beside the cog leaves the level paused under the alert, since a folded fan does not fold again.
TEST_F(SettingsTest, LeavingByTheFanResumesTheLevelOnceItHasFoldedAndByTheExitButtonKeepsItPaused) {
    play({"1 1 2 2 3 3 3 2 2 1 1"});
    step(SLIDE_FRAMES);
    tap("settingsButton");
    step(SLIDE_FRAMES);
    EXPECT_TRUE(isPaused());
    tap("leaveButton");
    EXPECT_TRUE(isPaused());
    step(3 * SLIDE_FRAMES); // The fan has folded and its dimmer gone.
    EXPECT_THAT(openPanels(), ElementsAre("exitGameAlert"));
    EXPECT_FALSE(isPaused());
    const auto& alert = *Context::popUpManager().panels().back();
    const auto indexOf = [&alert](const char* name) { return alert.childIndex(find(name, alert).get()); };
    EXPECT_LT(indexOf("cancelButton"), indexOf("exitButton")) << "the return button is built first";
    tap("cancelButton");
    step(SLIDE_FRAMES);
    EXPECT_FALSE(isPaused());

    tap("exitButton");
    step(3 * SLIDE_FRAMES);
    EXPECT_THAT(openPanels(), ElementsAre("exitGameAlert"));
    EXPECT_TRUE(isPaused());
    tap("cancelButton");
    step(SLIDE_FRAMES);
    EXPECT_FALSE(isPaused());
}

// The control builds its children in one order and fans its buttons out in another: each leaves the cog a frame after
// the one before it in the fan.
TEST_F(SettingsTest, OutsideALevelTheControlBuildsItsChildrenInOneOrderAndFansThemOutInAnother) {
    start(5);
    ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
    expectOrders({"soundButton", "musicButton", "helpButton", "localeButton", "exitButton", "backButton",
                  "logOutButton", "privatePolicyButton", "settingsButton", "tfVersion"},
                 {"localeButton", "musicButton", "soundButton", "helpButton", "logOutButton"});
}

TEST_F(SettingsTest, InALevelTheControlBuildsItsChildrenInOneOrderAndFansThemOutInAnother) {
    play({"1 1 2 2 3 3 3 2 2 1 1"});
    expectOrders({"soundButton", "musicButton", "leaveButton", "helpButton", "exitButton", "backButton",
                  "privatePolicyButton", "settingsButton", "tfVersion", "currentLevelBar"},
                 {"leaveButton", "musicButton", "soundButton", "helpButton"});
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

// The switches take the help and the language buttons out of the fan; the language button shows the flag as a square
// in its middle, a unit up.
TEST_F(SettingsTest, TheSwitchesDecideTheFansButtons) {
    start(5);
    ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
    struct Case {
        bool help;
        bool locales;
    };
    for (const Case each : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SettingsPanel2::ENABLE_HELP = each.help;
        SettingsPanel2::ENABLE_LOCALES = each.locales;
        const auto control = SettingsPanel2::addTo(Context::root());
        EXPECT_EQ(control->childByName("helpButton") != nullptr, each.help);
        const auto locale = as<Button>(control->childByName("localeButton"));
        EXPECT_EQ(locale != nullptr, each.locales);
        if (locale) {
            const Ref<Sprite>& face = locale->container();
            const auto flag = face->childAt(face->numChildren() - 1);
            const double side = LayoutManager::ask("SettingsPanel2.localeButton.flagSize").toNumber();
            EXPECT_DOUBLE_EQ(flag->width(), side);
            EXPECT_DOUBLE_EQ(flag->height(), side);
            EXPECT_NEAR(flag->bounds().center().x, face->width() / 2, 0.5);
            EXPECT_NEAR(flag->bounds().center().y, face->height() / 2 - 1, 0.5);
        }
        control->dispose();
    }
}

// The buttons lie bottom to top as they are made: sound, music, close, help, language, exit, back, log-out, then the
// cog.
TEST_F(SettingsTest, TheControlsButtonsLieInTheOrderTheyAreMade) {
    start(5);
    ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
    const auto control = SettingsPanel2::addTo(Context::root());
    std::vector<int> places;
    for (const char* name : {"soundButton", "musicButton", "helpButton", "localeButton", "exitButton", "backButton",
                             "logOutButton", "settingsButton"}) {
        const auto button = control->childByName(name);
        ASSERT_TRUE(button) << name;
        places.push_back(control->childIndex(button));
    }
    EXPECT_TRUE(std::ranges::is_sorted(places)) << testing::PrintToString(places);
    control->dispose();
}

// A language button needs a language to show: one not set yet becomes English.
TEST_F(SettingsTest, ALanguageButtonSetsALanguageNotYetSetToEnglish) {
    start(5);
    ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
    Context::langManager().setLocale("");
    const auto control = SettingsPanel2::addTo(Context::root());
    EXPECT_EQ(Context::langManager().locale(), "en");
    control->dispose();
}

// In a level the shorter fan's places win; the level bar stands at the stage's right edge, its height above the privacy
// button; the fan parks on the cog's middle in whole units.
TEST_F(SettingsTest, InALevelTheFanTakesTheShorterPlacesAndTheLevelBarStandsAbovePrivacy) {
    play({"1 1 2 2 3 3 3 2 2 1 1"});
    step(SLIDE_FRAMES);
    auto* control = dynamic_cast<SettingsPanel2*>(find("settingsButton")->parent());
    ASSERT_TRUE(control);
    control->addCurrentLevelBar();
    tap("settingsButton");
    step(3 * SLIDE_FRAMES);
    for (const char* name : {"musicButton", "soundButton", "helpButton"}) {
        const Point place = LayoutManager::askPoint(std::string("SettingsPanel.") + name);
        const auto button = control->childByName(name);
        ASSERT_TRUE(button) << name;
        // Each turns about its middle.
        EXPECT_NEAR(button->x, place.x + button->width() / 2, 0.5) << name;
        EXPECT_NEAR(button->y, place.y + button->height() / 2, 0.5) << name;
    }
    const auto leave = control->childByName("leaveButton");
    EXPECT_NEAR(leave->y, LayoutManager::askPoint("SettingsPanel.exitButton").y + leave->height() / 2, 0.5);

    const auto privacy = find("privatePolicyButton");
    const auto bar = find("currentLevelBar");
    ASSERT_TRUE(privacy && bar);
    EXPECT_DOUBLE_EQ(bar->y, privacy->y - privacy->height() - 10);
    EXPECT_NEAR(bar->bounds().right(), AlignUtil::STAGE_WIDTH, 0.5);
    EXPECT_NEAR(privacy->bounds().right(), AlignUtil::STAGE_WIDTH, 0.5);

    tap("settingsButton");
    step(3 * SLIDE_FRAMES);
    const auto cog = find("settingsButton");
    const Point parked{cog->x + std::trunc(cog->width() / 2), cog->y + std::trunc(cog->height() / 2)};
    EXPECT_EQ(control->childByName("musicButton")->position(), parked);
}

// The older settings pop-up: one for every bar, closed by the toggle again, by a choice in it or by a touch beside it,
// but not by the sound and music toggles.
TEST_F(SettingsTest, TheSettingsBarOpensTheOlderSettingsAndEachWayOfClosingItDoes) {
    start(5);
    ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
    const auto bar = Context::root().add<SettingsBar>();
    bar->y = AlignUtil::STAGE_HEIGHT - bar->height();
    const auto openOnce = [&] {
        tap("settingsBarButton");
        step(SLIDE_FRAMES);
        return Context::popUpManager().getPanel<SettingsPanel>() != nullptr && bar->isOpen();
    };
    // The start screen's own control has buttons of the same names.
    const auto part = [](const char* name) {
        return Context::popUpManager().getPanel<SettingsPanel>()->childByName(name);
    };
    const auto tapPart = [&](const char* name) {
        const Point at = part(name)->boundsIn(nullptr).center();
        Context::stage().touch(TouchPhase::Began, at);
        Context::stage().touch(TouchPhase::Ended, at);
    };
    const auto isClosed = [&] {
        step(SLIDE_FRAMES);
        return !Context::popUpManager().getPanel<SettingsPanel>() && !bar->isOpen();
    };

    ASSERT_TRUE(openOnce());
    EXPECT_TRUE(part("localeButton"));
    int toggles = 0;
    Context::dispatcher().on(SoundEvent::TOGGLE_SOUNDS, bar.get(), [&toggles] { ++toggles; });
    tapPart("soundButton");
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(bar->isOpen()) << "the sound toggle";
    tap("settingsBarButton");
    EXPECT_TRUE(isClosed()) << "the toggle again";

    ASSERT_TRUE(openOnce());
    tapPart("helpButton");
    EXPECT_TRUE(isClosed()) << "a choice";

    ASSERT_TRUE(openOnce());
    Context::stage().touch(TouchPhase::Began, {AlignUtil::STAGE_WIDTH - 5.0, 5});
    Context::stage().touch(TouchPhase::Ended, {AlignUtil::STAGE_WIDTH - 5.0, 5});
    EXPECT_TRUE(isClosed()) << "a touch beside it";

    SettingsPanel::ENABLE_LOCALES = false;
    ASSERT_TRUE(openOnce());
    EXPECT_FALSE(part("localeButton"));
    SettingsPanel::ENABLE_LOCALES = true;
    bar->close();
    bar->dispose();
}

class SupportMailTest : public GameTest {
protected:
    /// The mail that the help button opens once the game data is loaded, with --support-mail given as setting.
    std::string mailOpenedWith(const std::string& setting) {
        options.settings.supportMail = setting;
        start();
        SettingsPanel2::contactUs(Context::userModel().username(), Context::userModel().userId());
        return services().urlOpener->lastOpened();
    }
};

TEST_F(SupportMailTest, TheHelpButtonWritesToTheGameDatasAddress) {
    EXPECT_THAT(mailOpenedWith(""), StartsWith("mailto:support@example.org?subject="));
}

TEST_F(SupportMailTest, TheSettingStandsInForTheGameDatasAddress) {
    EXPECT_THAT(mailOpenedWith("help@example.org"), StartsWith("mailto:help@example.org?subject="));
}

} // namespace
} // namespace lumbrook
