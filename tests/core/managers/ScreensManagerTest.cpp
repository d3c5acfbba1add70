#include "core/managers/ScreensManager.h"

#include "core/events/ScreenEvent.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;

/// It needs, and offers to unload, a picture of its own and a shared one.
class PictureScreen : public Screen {
public:
    using Screen::initObj;

    std::vector<std::string> getRequiredAssets(const InitObj&) override { return getAssetsToUnload(); }
    std::vector<std::string> getAssetsToUnload() override { return {"/" + name + ".png", "/shared.png"}; }
};

/// It builds its view over a number of frames, and notes each step.
class SlowScreen : public PictureScreen {
public:
    SlowScreen(std::vector<std::string>& log, int parts) : _log(log), _parts(parts) {}

    bool prepare(const InitObj&) override {
        _log.push_back(fmt::format("prepare {}", ++_prepared));
        return _prepared == _parts;
    }
    void show(const InitObj& startObj) override {
        PictureScreen::show(startObj);
        _log.push_back("show");
        _prepared = 0;
    }

private:
    std::vector<std::string>& _log;
    int _parts;
    int _prepared = 0;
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
    change("nowhere");
    change("game", 7);
    change("map");
    delayedCall(frames(5), {map, [] { FAIL(); }});
    assets->loadAssets({"/meanwhile.png"});
    EXPECT_EQ(screens->currentScreen(), game);
    EXPECT_TRUE(map->isShown());

    runtime().step(10);
    EXPECT_THAT(log, ElementsAre("loadScreen game", "onHide map", "onShow game", "screenReady game"));
    EXPECT_THAT(layers->getLayer(LayersManager::SCREENS_LAYER)->children(), ElementsAre(game));
    EXPECT_EQ(game->initObj.get<int>(), 7);
    EXPECT_FALSE(assets->hasTexture("map"));
    EXPECT_TRUE(assets->hasTexture("shared"));
}

TEST_F(ScreensManagerTest, NoScreenFadesWhateverTheFadeTimeSays) {
    EXPECT_EQ(Screen::SCREEN_FADE_TIME, 0.3);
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
    EXPECT_TRUE(assets->hasTexture("map"));
}

TEST_F(ScreensManagerTest, AScreenPreparesWhileTheOldOneStaysAndTheyAreSwappedInOneFrame) {
    const auto slow = make<SlowScreen>(log, 3);
    slow->name = "slow";
    addToPackage("slow.png", whitePng(1, 1));
    screens->registerScreen("slow", slow);
    const Ref<Sprite> layer = layers->getLayer(LayersManager::SCREENS_LAYER);
    const std::vector<std::string> swap{"onHide {}", "show", "onShow slow", "screenReady slow"};
    struct Case {
        const char* from;
        std::vector<std::string> prepared; // Shown anew, a screen has nothing to prepare while it is on display.
    };
    for (const auto& [from, prepared] : {Case{"map", {"prepare 1", "prepare 2", "prepare 3"}}, Case{"slow", {}}}) {
        SCOPED_TRACE(from);
        log.clear();
        std::vector<std::string> noted{"loadScreen slow"};
        noted.insert(noted.end(), prepared.begin(), prepared.end());
        for (const auto& step : swap)
            noted.push_back(fmt::format(fmt::runtime(step), from));

        change("slow");
        std::vector<std::size_t> notedByFrame;
        for (int frame = 0; frame < 12; ++frame) {
            runtime().step();
            notedByFrame.push_back(log.size());
            // Every frame drawn shows one screen: the old one until the frame of the swap.
            EXPECT_THAT(layer->children(), ElementsAre(screens->isChanging() ? screens->getScreen(from) : slow));
            EXPECT_EQ(screens->isChanging(), log.size() < noted.size());
            if (screens->isChanging())
                change("map"); // Dropped.
        }
        EXPECT_EQ(log, noted);
        // A part a frame, the last with the swap.
        const auto started = std::ranges::find_if(notedByFrame, [](std::size_t size) { return size > 1; });
        ASSERT_NE(started, notedByFrame.end());
        std::vector<std::size_t> expected;
        for (std::size_t part = 1; part < prepared.size(); ++part)
            expected.push_back(1 + part);
        expected.push_back(noted.size());
        EXPECT_EQ(std::vector(started, started + static_cast<long>(expected.size())), expected);
    }
}

TEST_F(ScreensManagerTest, TheOldScreenTakesNoTouchWhileTheNewOneIsPrepared) {
    // No loading cover stands over the screens here, as in a game whose data lacks its animation.
    const auto slow = make<SlowScreen>(log, 3);
    slow->name = "slow";
    addToPackage("slow.png", whitePng(1, 1));
    screens->registerScreen("slow", slow);
    const Point finger{50, 50};
    for (const Ref<PictureScreen>& screen : {map, Ref<PictureScreen>(slow)})
        screen->addChild(make<Quad>(100, 100));
    const auto touched = [&] {
        const DisplayObject* hit = stage->hitTest(finger);
        return hit ? hit->parent() : nullptr;
    };
    ASSERT_EQ(touched(), map.get());

    change("slow");
    int framesPrepared = 0;
    while (screens->isChanging()) {
        runtime().step();
        if (screens->isChanging() && !log.empty() && log.back().starts_with("prepare")) {
            ++framesPrepared;
            EXPECT_EQ(touched(), nullptr) << "the map, still on display";
        }
    }
    EXPECT_EQ(framesPrepared, 2);
    EXPECT_EQ(touched(), slow.get());

    change("map");
    runtime().step(2);
    EXPECT_EQ(touched(), map.get()) << "shown again, it takes touches";
}

} // namespace
} // namespace lumbrook
