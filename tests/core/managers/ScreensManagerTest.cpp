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
        ScreensManager::DISPLAY_MODE = ScreensManager::DISPLAY_LIST_MODE;
        ScreensManager::LOADING_POLICY = ScreensManager::LOAD_AND_UNLOAD;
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

TEST_F(ScreensManagerTest, AScreenPreparesAPartAFrameBetweenTheHidingAndTheShowing) {
    const auto slow = make<SlowScreen>(log, 3);
    slow->name = "slow";
    addToPackage("slow.png", whitePng(1, 1));
    screens->registerScreen("slow", slow);
    const std::vector<std::string> noted{"loadScreen slow", "onHide map", "prepare 1",   "prepare 2",
                                         "prepare 3",       "show",       "onShow slow", "screenReady slow"};

    change("slow");
    std::vector<std::size_t> notedByFrame;
    for (int frame = 0; frame < 12; ++frame) {
        runtime().step();
        notedByFrame.push_back(log.size());
        EXPECT_EQ(screens->isChanging(), log.size() < noted.size());
        if (screens->isChanging())
            change("map"); // Dropped.
    }
    EXPECT_EQ(log, noted);
    // Once a frame, from the frame of the hiding.
    const auto hidden = std::ranges::find(notedByFrame, 3);
    ASSERT_NE(hidden, notedByFrame.end());
    EXPECT_THAT(std::vector(hidden, hidden + 3), ElementsAre(3, 4, 8));
}

} // namespace
} // namespace lumbrook
