#pragma once

#include "core/managers/AssetsManager.h"
#include "platform/data/Json.h"
#include "single/controller/AutoPopController.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapAnimation2.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/screens/MapScreen.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {

/// The map screen over a campaign of 450 levels, one a row, whose zones each need a slice atlas that the others lack.
class MapTest : public LevelScreenTest {
protected:
    static constexpr int LEVELS = 450;

    /// Settings that single levels get besides, as JSON.
    std::map<int, std::string> extras;

    void startOnMap(int levelsWon) {
        start(levelsWon);
        ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
        Value records = Value::list();
        for (int number = 1; number <= LEVELS; ++number)
            records.push(Value::list({number, "color", Value::list({100, 150, 200}), settingsOf(number),
                                      Value::list({"1 1 1 1 1 1 1 1 1 1 1"})}));
        Context::levelsModel().loadLevels(records);
        Context::levelsModel().loadLocks(Value::list());
        show(GameApp::MAP_SCREEN);
    }

    /// Changes the screen and sends away whatever pops up on it.
    static void show(const char* screenName, InitObj data = {}) {
        changeScreen(screenName, std::move(data));
        ASSERT_TRUE(reachScreen(screenName));
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        ASSERT_TRUE(stepUntil([] { return !isCovered(); }));
        step(SLIDE_FRAMES);
    }

    static void setStars(int levelNo, int stars) { Context::userModel().user()->levelStars.set(levelNo, stars); }

    static void winUpTo(int last) {
        for (int number = 1; number <= last; ++number)
            setStars(number, 2);
    }

    static Map3& map() { return *MapScreen::current()->map(); }
    static MapLevel3& level(int levelNo) { return *map().mapLevel(levelNo); }
    /// The creatures among the buttons, in their drawing order.
    static std::vector<Ref<MapAnimation2>> creatures() {
        std::vector<Ref<MapAnimation2>> found;
        for (const auto& child : map().levels()->children())
            if (const auto creature = as<MapAnimation2>(child))
                found.push_back(creature);
        return found;
    }
    static bool isCovered() { return Context::root().loadingIndicator().parent() != nullptr; }

    /// False when a row stands on the blank that replaces a slice whose atlas is not loaded.
    static bool hasGround() {
        return std::ranges::all_of(as<Sprite>(map().children().front())->children(),
                                   [](const Ref<DisplayObject>& slice) { return as<Image>(slice) != nullptr; });
    }

private:
    Value settingsOf(int number) const {
        const int slice = number < 200 ? 1101 : number == 200 ? 5101 : number <= 400 ? 7101 : 11101;
        Value all = settings;
        all.set("tasks", toValue(goals));
        all.set("mapSlice", slice);
        all.set("mapPos", 2);
        all.set("mapNextRow", true);
        const Value extra = json::parse(extras.contains(number) ? extras.at(number) : "{}");
        for (const auto& [key, value] : extra.members())
            all.set(key, value);
        return all;
    }
};

} // namespace lumbrook
