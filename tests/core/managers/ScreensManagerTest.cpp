/*
 * Drives a screens manager through whole changes by dispatching CHANGE_SCREEN on root and stepping
 * the runtime frame by frame. The fixture registers two screens that share a picture, shows "map"
 * and empties the log, so each test starts with map on show and no events noted. Load, hide, show
 * and ready events then land in the log in the order they come, and the tests compare them with
 * the children of the screens' container and the textures still held.
 */
#include "core/managers/ScreensManager.h"

#include "core/events/ScreenEvent.h"
#include "platform/tween/Tween.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;

/// It needs, and offers to unload, a picture of its own and a shared one.
class PictureScreen : public Screen {
public:
    using Screen::initObj;

    // Both lists are the same, so leaving a screen offers up just what entering it asked for. They
    // are built from name at the time of the call: "map" gives "/map.png" and "/shared.png".
    std::vector<std::string> getRequiredAssets(const InitObj&) override { return getAssetsToUnload(); }
    std::vector<std::string> getAssetsToUnload() override { return {"/" + name + ".png", "/shared.png"}; }
};

/// It notes its showing among the events.
class NotingScreen : public PictureScreen {
public:
    explicit NotingScreen(std::vector<std::string>& log) : _log(log) {}

    void show(const InitObj& startObj) override {
        PictureScreen::show(startObj);
        _log.push_back("show");
    }

private:
    // A reference, so that "show" falls into the same sequence as the events the fixture logs. The
    // vector has to outlive the screen.
    std::vector<std::string>& _log;
};

class ScreensManagerTest : public ViewTest {
protected:
    ScreensManagerTest() {
        addToPackage("shared.png", whitePng(1, 1));
        for (const auto type :
             {ScreenEvent::LOAD_SCREEN, ScreenEvent::ON_HIDE, ScreenEvent::ON_SHOW, ScreenEvent::SCREEN_READY}) {
            root->on(type, root.get(), [this](const ScreenEvent& event) {
                log.push_back(fmt::format("{} {}", event.type, event.screenName));
            });
        }
        change("map");
        runtime().step();
        log.clear();
    }

    Ref<PictureScreen> addScreen(const std::string& name) {
        const auto screen = make<PictureScreen>();
        screen->name = name;
        addToPackage(name + ".png", whitePng(1, 1));
        screens->registerScreen(name, screen);
        return screen;
    }

    void change(std::string name, InitObj initObj = {}) {
        root->dispatch(ScreenEvent::CHANGE_SCREEN, {.screenName = std::move(name), .initObj = std::move(initObj)});
    }

    // Before the screens are registered, which the display mode decides on.
    const bool isDisplayListMode = [] {
        // Members are initialised in the order of their declaration, so this has to stay above
        // screens, map and game.
        ScreensManager::DISPLAY_MODE = ScreensManager::DISPLAY_LIST_MODE;
        ScreensManager::LOADING_POLICY = ScreensManager::LOAD_AND_UNLOAD;
        return true;
    }();
    std::vector<std::string> log;
    const Ref<ScreensManager> screens = make<ScreensManager>(layers, root, assets, LayersManager::SCREENS_LAYER);
    const Ref<PictureScreen> map = addScreen("map");
    const Ref<PictureScreen> game = addScreen("game");
};

TEST_F(ScreensManagerTest, AChangeLoadsSwapsAndUnloadsAndDropsOtherRequests) {
    // An unregistered name is ignored and does not block the request after it. The later "map" is
    // dropped because the change to game is still under way, so the log holds a single loadScreen.
    change("nowhere");
    change("game", 7);
    change("map");
    // The call is bound to map and due within the 10 frames stepped below, so it fails the test
    // unless hiding map cancels it first.
    delayedCall(frames(5), {map, [] { FAIL(); }});
    assets->loadAssets({"/meanwhile.png"});
    EXPECT_EQ(screens->currentScreen(), game);
    EXPECT_TRUE(map->isShown());

    runtime().step(10);
    EXPECT_THAT(log, ElementsAre("loadScreen game", "onHide map", "onShow game", "screenReady game"));
    EXPECT_THAT(layers->getLayer(LayersManager::SCREENS_LAYER)->children(), ElementsAre(game));
    EXPECT_EQ(game->initObj.get<int>(), 7);
    // Map offers both of its pictures for unloading, but game needs the shared one too, so just
    // map's own texture goes.
    EXPECT_FALSE(assets->hasTexture("map"));
    EXPECT_TRUE(assets->hasTexture("shared"));
}

TEST_F(ScreensManagerTest, NoScreenFadesWhateverTheFadeTimeSays) {
    EXPECT_EQ(Screen::SCREEN_FADE_TIME, 0.3);
    // A fade of 60 seconds would be far from over after 10 frames and would show as a second child
    // or an alpha below 1. The four log entries are load, hide, show and ready.
    for (const double fade : {0.3, 60.0}) {
        Screen::SCREEN_FADE_TIME = fade;
        log.clear();
        change(screens->currentScreen() == map ? "game" : "map");
        runtime().step(10);
        EXPECT_EQ(log.size(), 4U) << fade;
        EXPECT_EQ(layers->getLayer(LayersManager::SCREENS_LAYER)->numChildren(), 1) << fade;
        EXPECT_EQ(screens->currentScreen()->alpha, 1) << fade;
    }
}

TEST_F(ScreensManagerTest, ScreensMayGoIntoAContainerOfTheCallers) {
    EXPECT_THROW(make<ScreensManager>(Ptr<Sprite>(), root, assets), std::invalid_argument);
    EXPECT_THROW(make<ScreensManager>(Ptr<LayersManager>(), root, assets), std::invalid_argument);
    screens->dispose();
    const auto container = root->add<Sprite>();
    const auto own = make<ScreensManager>(container, root, assets);
    const auto screen = make<PictureScreen>();
    screen->name = "own";
    addToPackage("own.png", whitePng(1, 1));
    own->registerScreen("own", screen);
    change("own");
    runtime().step(2);
    EXPECT_THAT(container->children(), ElementsAre(screen));
    EXPECT_TRUE(screen->isShown());
}

TEST_F(ScreensManagerTest, TheSameScreenIsShownAnewOnceTheIndicatorIsReady) {
    screens->isIndicatorReady = false;
    change("map", "again");
    runtime().step(12);
    screens->isIndicatorReady = true;
    runtime().step(2);
    EXPECT_THAT(log, ElementsAre("loadScreen map"));
    runtime().step();
    EXPECT_THAT(log, ElementsAre("loadScreen map", "onHide map", "onShow map", "screenReady map"));
    EXPECT_EQ(map->initObj.get<std::string>(), "again");
    // The screen left and the screen entered are one here, so the picture it offers to unload is
    // still needed and must stay.
    EXPECT_TRUE(assets->hasTexture("map"));
}

TEST_F(ScreensManagerTest, UnderTheCoverTheOldScreenStaysAndTheSwapTakesOneFrame) {
    const auto noting = make<NotingScreen>(log);
    noting->name = "noting";
    addToPackage("noting.png", whitePng(1, 1));
    screens->registerScreen("noting", noting);
    const Ref<Sprite> layer = layers->getLayer(LayersManager::SCREENS_LAYER);
    for (const char* from : {"map", "noting"}) {
        SCOPED_TRACE(from);
        log.clear();
        screens->isIndicatorReady = false;
        change("noting");
        std::vector<std::size_t> notedByFrame;
        for (int frame = 0; frame < 24; ++frame) {
            if (frame == 12)
                screens->isIndicatorReady = true;
            runtime().step();
            notedByFrame.push_back(log.size());
            // Every frame drawn shows one screen: the old one until the frame of the swap.
            EXPECT_THAT(layer->children(), ElementsAre(screens->isChanging() ? screens->getScreen(from) : noting));
        }
        EXPECT_THAT(log, ElementsAre("loadScreen noting", fmt::format("onHide {}", from), "show", "onShow noting",
                                     "screenReady noting"));
        // Nothing but the request until the frame of the swap, and all of the swap in it, at most 5 frames on.
        const auto swapped = std::ranges::find(notedByFrame, log.size());
        // The request logs 1 entry and the swap 4 more, so the sizes run 1, 1, ... 5, 5. This
        // finds the first 5; the frame before it must still read 1, or the swap was spread over
        // several frames.
        ASSERT_NE(swapped, notedByFrame.end());
        const auto swapFrame = swapped - notedByFrame.begin();
        EXPECT_GE(swapFrame, 12);
        EXPECT_LE(swapFrame, 12 + 4);
        EXPECT_EQ(*(swapped - 1), 1U);
    }
}

} // namespace
} // namespace lumbrook
