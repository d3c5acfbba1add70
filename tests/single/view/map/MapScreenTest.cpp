/*
 * Drives the map screen in the running game and checks what it shows: levels and stars, the
 * barricade, zones and paging, gates, creatures, bars and side buttons, and the daily bonus. A
 * test that needs special levels fills extras before startOnMap, then changes a model or a switch
 * and lets the display catch up through updateMap, show or an event. Animations and loading
 * advance by step and stepUntil, so the frame counts are part of what is checked. Switches and
 * stage sizes are static and the models are reached through Context, so a change outlasts the line
 * that makes it.
 */
#include "core/events/ScreenEvent.h"
#include "core/managers/LayersManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/SetupMap.h"
#include "single/events/DailyBonusEvent.h"
#include "single/events/MapEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/events/TutorialEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/vos/LevelStartData.h"
#include "single/model/vos/MapShowData.h"
#include "single/view/bars/player/CoinsBar.h"
#include "single/view/bars/player/LivesBar.h"
#include "single/view/bars/sales/ProgressiveSaleBar.h"
#include "single/view/bars/sales/SpecialSaleBar.h"
#include "single/view/components/boosters/PermanentHelper.h"
#include "single/view/components/map/MapAnimation2.h"
#include "single/view/components/map/MapCornerButtons.h"
#include "single/view/components/map/MapGate.h"
#include "single/view/components/map/MapSideButtons.h"
#include "single/view/components/quests/ChestsBarricade.h"
#include "single/view/map/MapTest.h"
#include "single/view/panels/PermanentHelperPanel.h"
#include "single/view/panels/settings/SettingsPanel2.h"
#include "single/view/panels/social/GiftItem.h"

#include <numeric>

namespace lumbrook {

namespace {

using testing::ElementsAre;

// The helpers ask map() and level() anew at each call and keep no button between calls, so they
// can be used before and after an update that builds the buttons again.
class MapScreenTest : public MapTest {
protected:
    // Goes by isAvailable rather than by visible, so open levels outside the view are counted too.
    // The numbers come in the order of mapLevels(), which the tests expect to be ascending.
    static std::vector<int> openLevelsFrom(int first) {
        std::vector<int> open;
        for (const auto& [number, button] : map().mapLevels())
            if (number >= first && button->isAvailable)
                open.push_back(number);
        return open;
    }

    /// Of the star on top in each slot.
    static std::vector<double> starAlphas(int levelNo) {
        std::vector<double> alphas;
        for (int slot = 1; slot <= 3; ++slot) {
            // A won slot holds a full star over an empty one, so the full star is looked for first
            // and the empty one is only the fallback. One of the two has to exist: a level without
            // any stars has neither, so this helper is for levels that have been won.
            const auto full = find(fmt::format("star{}", slot), level(levelNo));
            alphas.push_back((full ? full : find(fmt::format("emptyStar{}", slot), level(levelNo)))->alpha);
        }
        return alphas;
    }

    /// What each slot shows: "full" over a hidden empty star, "empty", or "" for no star; "?" for anything else.
    static std::vector<std::string> starSlots(int levelNo) {
        std::vector<std::string> slots;
        for (int slot = 1; slot <= 3; ++slot) {
            const auto full = find(fmt::format("star{}", slot), level(levelNo));
            const auto empty = find(fmt::format("emptyStar{}", slot), level(levelNo));
            // The cases narrow down in order. A full star without an empty one beneath it, two
            // stars showing at once, or a pair standing at different places all match none of the
            // named cases and end as "?", so a half-updated slot cannot pass for a good one.
            if (!full && !empty)
                slots.emplace_back();
            else if (full && empty && full->visible && !empty->visible && full->position() == empty->position())
                slots.emplace_back("full");
            else if (!full && empty && empty->visible)
                slots.emplace_back("empty");
            else
                slots.emplace_back("?");
        }
        return slots;
    }

    /// Leaves the map as for a level, after which it does not come back to where it was.
    static void leaveToPlay(int levelNo) { show(GameApp::GAME_SCREEN, GameStartData{.level = levelNo}); }

    // Puts a gate before the given level: the catalogue gets lock 3, priced 90 and holding two
    // rockets, the profile gets the lock itself, and updateMap then shows it. The update comes
    // last because the map on display was built before either model knew of the lock.
    static void closeGateAt(int levelNo) {
        // The text goes through fmt::format, where a doubled brace stands for a single one; the
        // lone {} takes the level number.
        Context::levelsModel().loadLocks(json::parse(fmt::format(
            R"([{{"id": 3, "level": {}, "price": 90, "cooldown": 600, "helpers": [{{"name": "rocket", "amount": 2}}]}}])",
            levelNo)));
        Context::profileModel().createMapLock(levelNo);
        map().updateMap(levelNo);
    }

    /// The map's own button: the treasure chests show copies of some levels on their barricade.
    static void tapLevel(int levelNo) {
        // The centre is taken in stage coordinates, and the touch goes through the stage, so
        // whatever lies over the level would get the press instead. The level therefore has to be
        // in view and uncovered.
        const Point centre = level(levelNo).level()->boundsIn(nullptr).center();
        Context::stage().touch(TouchPhase::Began, centre);
        Context::stage().touch(TouchPhase::Ended, centre);
    }

    // Looks only at the direct children of the levels layer; parts nested deeper, such as those
    // inside a gate, are not counted.
    static int count(std::string_view name) {
        return static_cast<int>(std::ranges::count(map().levels()->children(), name, &DisplayObject::name));
    }
};

// The chest levels stand 188 apart at 0.8 of their size, each chest at 1.2 of its size where the level button puts it.
TEST_F(MapScreenTest, TheChestsBarricadeLinesUpItsLevelsWithTheirChestsWhereTheButtonsPutThem) {
    startOnMap(5);
    const auto barricade = make<ChestsBarricade>();
    // Chest 1 goes with level 5, chest 2 with level 6 and so on. For each of them a second button
    // is built outside the barricade, and its chest shows where the barricade's own copy must have
    // its chest.
    for (int chest = 1; chest <= ChestsModel::QUEST_MAX; ++chest) {
        barricade->addLevel(chest, chest + 4);
        const auto own = make<MapLevel3>(Context::levelsModel().getLevel(chest + 4));
        own->initializeForChest(chest, {});
        const auto level = as<MapLevel3>(find(fmt::format("chestLevel{}", chest), *barricade));
        ASSERT_TRUE(level && level->chest && own->chest) << chest;
        // The first level stands at 0, the second at 188 and the third at 376.
        EXPECT_EQ(level->x, (chest - 1) * 188) << chest;
        EXPECT_EQ(level->scaleX, 0.8) << chest;
        EXPECT_EQ(level->chest->scaleX, 1.2) << chest;
        EXPECT_EQ(level->chest->position(), own->chest->position()) << chest;
        // The bubble of a level not yet won stands still at the start of its idle run.
        if (const auto bubble = as<AnimationClip>(own->childByName("highlight"))) {
            // A fresh clip set to the start of the same sequence supplies the frame to compare
            // with, so the test needs no frame number of its own.
            const auto idle = Context::assetsManager().createAnimationClip("levelBubble", "Level");
            idle->setSequence("idle", false);
            EXPECT_FALSE(bubble->isPlaying()) << chest;
            EXPECT_EQ(bubble->currentFrame(), idle->currentFrame()) << chest;
        } else {
            EXPECT_EQ(chest, 1) << "only level 5 has been won";
        }
        // This button was never added to a parent, so nothing else in the test would dispose of
        // it.
        own->dispose();
    }
    barricade->dispose();
}

TEST_F(MapScreenTest, TheOpenRowIsPlayedInAnyOrderAndHoldsTheNextShut) {
    extras[11] = R"({"mapNextRow": false, "mapPos": 0})";
    startOnMap(10);
    // Level 10 is won, while 11 and 12 make up one open row and are both available at once.
    EXPECT_THAT(openLevelsFrom(10), ElementsAre(10, 11, 12));
    EXPECT_EQ(level(11).position(), Point(230, level(10).y - 151));
    // The barricade stands 66 above the level that ends the open row, 12, and not above 11.
    EXPECT_EQ(find("barricade")->position(), Point(220, level(12).y - 66));
    EXPECT_FALSE(find("arrow"));
    // A button is built visible, so a level of the closed rows has its highlight too, hidden with it.
    EXPECT_FALSE(level(14).visible);
    EXPECT_TRUE(find("highlight", level(14)));

    // Winning 12 before 11 opens nothing new, since the row is not complete. The arrow now points
    // at 11, the level of the row still to be won.
    setStars(12, 2);
    map().updateMap(12);
    EXPECT_THAT(openLevelsFrom(10), ElementsAre(10, 11, 12));
    EXPECT_TRUE(find("arrow", level(11)));

    // With both levels of the row won, 13 becomes available.
    setStars(11, 2);
    map().updateMap(12);
    EXPECT_THAT(openLevelsFrom(10), ElementsAre(10, 11, 12, 13));
}

TEST_F(MapScreenTest, ThePlayersAvatarStandsClearOfTheFeatureButtons) {
    // At the left edge the avatar goes to the button's other side; elsewhere it stands on the left.
    extras[11] = R"({"mapPos": 0})";
    startOnMap(10);
    // Level 11 has been put at the left edge and level 10 has not, so the two cover both sides on
    // which the avatar can stand.
    for (const int levelNo : {11, 10}) {
        SCOPED_TRACE(levelNo);
        tapLevel(levelNo);
        step(1);
        const auto myself = find("myself", level(levelNo));
        ASSERT_TRUE(myself);
        const Rectangle onStage = myself->boundsIn(nullptr);
        EXPECT_GE(onStage.left(), MapSideButtons::columnRight());
        // The comparison is true when the avatar ends left of the button. That has to hold for
        // level 10 and fail for level 11, where the avatar stands on the other side.
        EXPECT_EQ(onStage.right() <= level(levelNo).level()->boundsIn(nullptr).left(), levelNo == 10);
        // The press has opened a panel. It is closed and given its frames to slide away, or it
        // would lie over the map at the next press.
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }
}

TEST_F(MapScreenTest, TheAvatarStandsOnlyByTheLevelAskedFor) {
    startOnMap(30);
    // Past the last level the view rests on the one below it, which becomes the current level without the avatar.
    map().updateMap(LEVELS + 50);
    EXPECT_EQ(map().currentLevelPos(), level(LEVELS - 1).position());
    EXPECT_FALSE(find("myself", level(LEVELS - 1)));
    map().updateMap(20);
    EXPECT_TRUE(find("myself", level(20)));
}

TEST_F(MapScreenTest, TheBarricadeIsPinnedOverLowRowsAndGivesWayToTheLastSign) {
    startOnMap(406);
    const auto barricade = find("barricade");
    EXPECT_EQ(barricade->parent(), map().levels().get());
    // It stands on its bottom-left corner, 66 units above the top of the open row.
    ASSERT_GT(barricade->width(), 0);
    const Rectangle drawn = barricade->boundsIn(map().levels());
    EXPECT_NEAR(drawn.left(), 220, 8) << "its clouds sway a little";
    EXPECT_DOUBLE_EQ(drawn.bottom(), level(407).y - 66);
    // Level 300 lies in the zone from 200 to 400. With progress at 406 everything there is won, so
    // there is no shut row for the barricade to stand over.
    map().updateMap(300);
    EXPECT_FALSE(find("barricade")->visible) << "the zone is all won";
    EXPECT_FALSE(find("moreLevelsSign"));

    // Taking the stars from 406 makes it the open row, close to the bottom of its zone. The
    // barricade then changes parent, from the levels layer that scrolls to the map sheet, where it
    // is centred on the stage.
    setStars(406, 0);
    map().updateMap(405);
    const auto pinned = find("barricade");
    EXPECT_EQ(pinned->parent(), map().mapSheet().get());
    EXPECT_NEAR(pinned->boundsIn(map().mapSheet()).center().x, AlignUtil::STAGE_WIDTH / 2, 8);
    EXPECT_NEAR(pinned->boundsIn(map().mapSheet()).top(), -58, 8);

    // With every level won nothing is left to hold shut, so the barricade hides and the sign for
    // more levels takes over.
    winUpTo(LEVELS);
    map().updateMap(LEVELS);
    EXPECT_FALSE(find("barricade")->visible);
    EXPECT_TRUE(find("moreLevelsSign"));
}

// Over a low row only the map's own barricade, unseen while the chests run, is pinned to the view: the chests' board
// keeps its place on the map above the open row.
TEST_F(MapScreenTest, OverLowRowsTheChestsBoardStaysOnTheMap) {
    startOnMap(3);
    // The configuration is copied, extended and registered as a whole, so its other entries stay
    // as they were.
    Value config = Context::config();
    config.set("CHESTS", json::parse(R"({"enabled": true, "minLevel": 3, "cooldownTimer": 600,
        "chests": [{"levels": 1, "reward": [{"coins": 100}]}, {"levels": 3, "reward": [{"coins": 200}]},
                   {"levels": 5, "reward": [{"fairy": 1}]}]})"));
    Context::registerConfig(config);
    SetupMap::FIRST_SESSION = false;
    Context::chestsModel().loadData(json::parse(R"({"cooldownTimer": 0, "nextCooldownTimer": 0})"));
    // Checked before the map is updated: with the feature off there would be no board at all, and
    // the expectations below would fail without telling why.
    ASSERT_TRUE(Context::chestsModel().isFeatureEnabled());
    map().updateMap(4);
    const auto board = find("chestsBarricade");
    ASSERT_TRUE(board);
    EXPECT_EQ(find("barricade")->parent(), map().mapSheet().get());
    // The map's own barricade is still there and still pinned, but fully transparent, so the two
    // can be told apart by parent: the map sheet for this one, the levels layer for the board.
    EXPECT_EQ(find("barricade")->alpha, 0);
    EXPECT_EQ(board->parent(), map().levels().get());
    // The board's y is 41 above the level: 61 up and 20 down again.
    EXPECT_EQ(board->position(), Point(260, level(4).y - 61 + 20));
    // It hangs from its left bottom corner, and nothing of it reaches past that corner.
    const Rectangle own = make<ChestsBarricade>()->localBounds();
    EXPECT_EQ(Point(own.left(), own.bottom()), Point(0, 0));
    EXPECT_EQ(Point(board->pivotX, board->pivotY), Point(own.left(), own.bottom()));
    Context::chestsModel().endFeature();
}

TEST_F(MapScreenTest, WinningAZonesLastLevelShowsTheNextZoneWithItsGround) {
    startOnMap(199);
    EXPECT_EQ(map().zone(), 0);
    // Going to the game screen first makes the coming arrival a fresh one, so the zone is chosen
    // from the win and not from the view that was left.
    leaveToPlay(200);
    setStars(200, 2);
    // As the end of a first win leaves it.
    Context::userModel().setCurrentLevel(Context::userModel().nextLevel());
    show(GameApp::MAP_SCREEN, MapShowData{.showLevelWon = 200});
    // Level 200 ends zone 0 and also begins zone 1. After its first win the player's current level
    // is 201, so the upper zone is the one shown.
    EXPECT_EQ(map().zone(), 1);
    EXPECT_TRUE(hasGround());
    EXPECT_TRUE(level(201).visible);

    // The stars are there but transparent until FIX_LEVEL sets them popping, one after another.
    EXPECT_THAT(starAlphas(200), ElementsAre(0, 0, 0));
    Context::dispatcher().dispatch(MapEvent::FIX_LEVEL);
    // After 70 frames two stars are opaque and the third has not begun to show; 15 more frames
    // bring in the third.
    step(30 + 40);
    EXPECT_THAT(starAlphas(200), ElementsAre(1, 1, 0));
    step(15);
    EXPECT_THAT(starAlphas(200), ElementsAre(1, 1, 1));
}

TEST_F(MapScreenTest, TheMapIsLaidOutOnceThePopUpsOfTheVisitHaveStarted) {
    startOnMap(30);
    leaveToPlay(20);
    // A pop-up that comes up at once moves the player on to another level before the map is laid out around one.
    AutoPopController::events.push_back({"moveOn", {}, [] { Context::userModel().setCurrentLevel(12); }});
    show(GameApp::MAP_SCREEN);
    // A map laid out before the pop-up ran would rest on another level than 12.
    EXPECT_EQ(map().currentLevelPos(), level(12).position());
}

TEST_F(MapScreenTest, AMergeShowsTheZoneOfTheMergedProgress) {
    startOnMap(8);
    // Progress 200 stays in zone 0 here, although the level also belongs to zone 1, and 410 goes
    // from zone 0 to zone 2 without passing through the one between.
    for (const auto& [reached, zone] : {std::pair(50, 0), {200, 0}, {410, 2}}) {
        winUpTo(reached);
        Context::forceMapToMaxLevel = SetupMap::HAS_MERGED = true;
        Context::dispatcher().dispatch(UserEvent::USER_LOADED);
        // HAS_MERGED falls back to false once the merge has been taken up. The frames after that
        // leave time for the ground of the new zone to load and the cover to go.
        ASSERT_TRUE(stepUntil([] { return !SetupMap::HAS_MERGED; }));
        step(120);
        EXPECT_EQ(map().zone(), zone);
        EXPECT_TRUE(hasGround());
        EXPECT_TRUE(level(reached).visible);
    }
}

TEST_F(MapScreenTest, PagingStaysWithinReachAndEndsWithTheMap) {
    startOnMap(210);
    // Code 1 asks for the zone above and -1 for the one below. With progress at 210 zone 2 is out
    // of reach, so the request does not even bring up the cover.
    map().onContentBoundsAdjusted({.vBoundsCode = 1});
    EXPECT_FALSE(isCovered());

    // The map is disposed of while it waits to page, and again while it waits for the atlases.
    for (const bool isLoading : {false, true}) {
        map().onContentBoundsAdjusted({.vBoundsCode = -1});
        EXPECT_TRUE(isCovered());
        // The first round interrupts the paging while nothing is being loaded yet, the second one
        // while the loading is under way.
        ASSERT_TRUE(stepUntil([&] { return Context::assetsManager().isLoading() == isLoading; }));
        Context::dispatcher().dispatch(isLoading ? UserEvent::USER_LOADED : UserEvent::LOCALE_CHANGE);
        step(240);
        EXPECT_FALSE(isCovered());
        // Paging down was headed for zone 0. As the event replaced the map before the paging was
        // done, the request is dropped, and the player's own zone 1 is shown with its ground and
        // without the cover.
        EXPECT_EQ(map().zone(), 1);
        EXPECT_TRUE(hasGround());
    }
}

TEST_F(MapScreenTest, PagingLoadsTheGroundOfTheZoneEnteredAfterLettingAllOthersGo) {
    startOnMap(200);
    // Tells which ground atlases are in memory by asking for each of the slices 0 to 5; one that
    // is not loaded gives null.
    const auto slicesHeld = [] {
        std::vector<int> held;
        for (int slice = 0; slice < 6; ++slice)
            if (Context::assetsManager().getTextureAtlas(fmt::format("mapslices{}", slice)))
                held.push_back(slice);
        return held;
    };
    // Pages once and waits until the cover has gone, by which time the new zone is built. A failed
    // ASSERT here leaves only this lambda, not the test, so the expectations after it still run.
    const auto page = [](int code) {
        map().onContentBoundsAdjusted({.vBoundsCode = code});
        ASSERT_TRUE(stepUntil([] { return !isCovered(); }));
    };
    // Zone 1 runs from 200 to 400 and has map area 2, one more than the zone's number. Zone 0
    // accordingly runs from 0 to 200 with area 1.
    EXPECT_EQ(std::tuple(map().zone(), map().lowLimit, map().highLimit), std::tuple(1, 200, 400));
    EXPECT_EQ(Map3::mapArea, 2);
    // A zone uses three slices beginning at twice its number: 2, 3 and 4 for zone 1, and 0, 1 and
    // 2 for zone 0. Slice 2 is needed by both, while 3 and 4 must be gone after paging down.
    EXPECT_THAT(slicesHeld(), ElementsAre(2, 3, 4));

    page(-1);
    EXPECT_EQ(std::tuple(map().zone(), map().lowLimit, map().highLimit), std::tuple(0, 0, 200));
    EXPECT_EQ(Map3::mapArea, 1);
    EXPECT_THAT(slicesHeld(), ElementsAre(0, 1, 2));
    // The level the two zones share, 200, stands for the zone above on the way up.
    page(1);
    EXPECT_EQ(map().zone(), 1);
    EXPECT_EQ(Map3::mapArea, 2);
    EXPECT_THAT(slicesHeld(), ElementsAre(2, 3, 4));
    EXPECT_TRUE(hasGround());
}

// A centre of 0 stands for no level: the zone is built again, and the view stays where it was.
TEST_F(MapScreenTest, ACentreOfNoLevelLeavesTheViewWhereItIs) {
    startOnMap(30);
    // The view is first moved off its place, so that a map which centred itself again would be
    // noticed.
    map().y -= 300;
    const Point view = map().position();
    map().updateMap(0);
    EXPECT_EQ(map().zone(), 0);
    EXPECT_EQ(map().position(), view);
    map().updateMap(12);
    EXPECT_NE(map().position(), view) << "a level of the zone is centred";
}

TEST_F(MapScreenTest, TheZoneFollowsThePagingUnlessTheCentreResetsIt) {
    startOnMap(300);
    map().onContentBoundsAdjusted({.vBoundsCode = -1});
    ASSERT_TRUE(stepUntil([] { return !isCovered(); }));
    ASSERT_EQ(map().zone(), 0);
    struct Case {
        bool showZone;
        bool resetMap;
        int zone;
    };
    // The map has been paged down to zone 0 while level 301 belongs to zone 1. With showZone the
    // paged zone is kept; without it the zone follows the centre. The third case gets zone 0
    // again, so building zone 1 in between did not forget the paging; resetMap overrides it even
    // with showZone set.
    for (const Case& c : {Case{true, false, 0}, Case{false, false, 1}, Case{true, false, 0}, Case{true, true, 1}}) {
        map().updateMap(301, {}, c.showZone, false, -1, c.resetMap);
        EXPECT_EQ(map().zone(), c.zone) << c.showZone << c.resetMap;
    }
    EXPECT_EQ(map().currentLevelPos(), level(301).position());

    // Only the level that is to pop has its stars hidden; its neighbour 298 keeps them opaque.
    map().setLevelToPop(299);
    EXPECT_THAT(starAlphas(299), ElementsAre(0, 0, 0));
    EXPECT_THAT(starAlphas(298), ElementsAre(1, 1, 1));
}

TEST_F(MapScreenTest, ALevelShowsWithinAHundredUnitsOfTheStageAndOnlyWhileItIsAvailable) {
    startOnMap(10);
    // In BOUNDS x is the lower limit, the stage height plus 100, and y is the upper one, 100 above
    // the stage.
    ASSERT_EQ(MapLevel3::BOUNDS, Point(AlignUtil::STAGE_HEIGHT + 100, -100));
    MapLevel3& button = level(5);
    const auto putAt = [&](double stageY) {
        // Moves the whole map by the distance the button still lacks: if it stands at 400 on the
        // stage and should stand at 900, the map goes down by 500. The visibility is then worked
        // out by hand, without waiting for a frame.
        map().y += stageY - button.localToGlobal({}).y;
        button.isInBounds();
        return std::pair(button.visible, button.touchable);
    };
    for (const double edge : {AlignUtil::STAGE_HEIGHT + 100.0, -100.0}) {
        // Outwards is down at the lower limit and up at the upper one, so the upper limit is tried
        // at -101, where the level is hidden, and at -100, where it still shows. Both limits
        // themselves count as in view.
        const double outwards = edge > 0 ? 1 : -1;
        EXPECT_EQ(putAt(edge + outwards), std::pair(false, false)) << edge;
        EXPECT_EQ(putAt(edge), std::pair(true, true)) << edge;
    }
    // In the middle of the stage nothing but availability can hide the level.
    button.isAvailable = false;
    EXPECT_EQ(putAt(AlignUtil::STAGE_HEIGHT / 2), std::pair(false, false));
}

TEST_F(MapScreenTest, EachStarSlotHoldsAnEmptyStarUnderAFullOneWhenWon) {
    startOnMap(3);
    // A level with no stars has empty slots rather than three empty stars; empty stars appear only
    // once at least one star has been won.
    for (const auto& [stars, slots] :
         std::vector<std::pair<int, std::vector<std::string>>>{{0, {"", "", ""}},
                                                               {1, {"full", "empty", "empty"}},
                                                               {2, {"full", "full", "empty"}},
                                                               {3, {"full", "full", "full"}}}) {
        setStars(1, stars);
        level(1).updateLevelStars();
        EXPECT_EQ(starSlots(1), slots) << stars;
    }
    // The hidden empty stars pop with the full ones, and come back opaque under them.
    level(1).showLevelFix();
    level(1).fixLevel();
    step(50 + 30);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(find(fmt::format("emptyStar{}", slot), level(1))->alpha, 1) << slot;
    EXPECT_THAT(starSlots(1), ElementsAre("full", "full", "full"));
}

TEST_F(MapScreenTest, ALevelWithoutStarsIsBuiltOnceAndOneWithStarsAtEachUpdate) {
    startOnMap(10);
    // The mark is 1 for a level without stars and -1 for one with stars, and it goes along with
    // whether an update builds the button anew.
    EXPECT_EQ(level(11).buildingMark, 1);
    EXPECT_EQ(level(10).buildingMark, -1);
    for (const auto& [levelNo, isRebuilt] : {std::pair(11, false), {10, true}}) {
        // Holding a reference keeps the old button alive, so a new one cannot be given the same
        // address and be taken for it.
        const Ref<Button> before = level(levelNo).level();
        level(levelNo).updateLevelStars();
        EXPECT_EQ(level(levelNo).level() != before, isRebuilt) << levelNo;
        if (isRebuilt) {
            // The new button has to become the first child again; added at the end it would be
            // drawn over the stars.
            EXPECT_EQ(level(levelNo).children().front(), level(levelNo).level());
        }
        EXPECT_TRUE(level(levelNo).level()->isEnabled()) << levelNo;
        // A level's button has no look of its own while it is disabled.
        level(levelNo).isActiveLevel(false);
        // The frames let a possible fade run out before the opacity is read.
        step(30);
        EXPECT_EQ(level(levelNo).level()->container()->alpha, 1) << levelNo;
    }
}

TEST_F(MapScreenTest, TheViewIsKeptOverTheCampAndALanguageChange) {
    startOnMap(60);
    const double atProgress = map().y;
    // Ten notches move the map by 2265, which is 226.5 for a notch of 3.
    for (int notch = 0; notch < 10; ++notch) {
        Context::stage().dispatch(MouseEvent::WHEEL, {.delta = -3});
        step(20);
    }
    const double scrolled = map().y;
    EXPECT_NEAR(scrolled, atProgress - 2265, 10);
    // Also under a panel.
    openPanel(OpenPanelEvent::MORE_PANEL);
    // One notch back, made while the panel is open, moves the map by the same 226.5; after the
    // panel has closed another notch undoes it, so the view is at the remembered place again.
    Context::stage().dispatch(MouseEvent::WHEEL, {.delta = 3});
    step(20);
    EXPECT_NEAR(map().y, scrolled + 226.5, 1);
    Context::popUpManager().closeAllPanels();
    step(20);
    Context::stage().dispatch(MouseEvent::WHEEL, {.delta = -3});
    step(20);

    show(GameApp::CAMP_SCREEN);
    show(GameApp::MAP_SCREEN, MapShowData{.centerOnLevel = -1});
    // The view comes back to within one tile of the map and not to the exact unit, hence the wide
    // tolerance.
    EXPECT_NEAR(map().y, scrolled, Map3::MAP_TILE_HEIGHT);
    Context::dispatcher().dispatch(UserEvent::LOCALE_CHANGE);
    EXPECT_NEAR(map().y, scrolled, Map3::MAP_TILE_HEIGHT);

    leaveToPlay(60);
    // Coming from a won level is different: the view is not restored but centred on level 60,
    // exactly as it was at the start.
    show(GameApp::MAP_SCREEN, MapShowData{.showLevelWon = 60});
    EXPECT_EQ(map().y, atProgress);
    Context::dispatcher().dispatch(MapEvent::FIX_LEVEL);
    // The 85 frames are the time of the whole run of three stars: 70 for the first two and 15 for
    // the last.
    step(30 + 40 + 15);
    EXPECT_THAT(starAlphas(60), ElementsAre(1, 1, 1));
    // The new language's map shows the same win, and its stars pop again by themselves.
    Context::dispatcher().dispatch(UserEvent::LOCALE_CHANGE);
    EXPECT_THAT(starAlphas(60), ElementsAre(0, 0, 0));
    step(30 + 40 + 15);
    EXPECT_THAT(starAlphas(60), ElementsAre(1, 1, 1));
    // A resize only lays the same view out again.
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    EXPECT_THAT(starAlphas(60), ElementsAre(1, 1, 1));
}

// The new language's map is shown as at an arrival, which greets the player as every arrival does.
TEST_F(MapScreenTest, ALanguageChangeShowsTheMapAgain) {
    startOnMap(20);
    // Each pop-up of the arrival is closed as it comes.
    const auto greet = [] {
        // The limit on the rounds keeps a queue that never empties from hanging the test.
        for (int round = 0; round < 30 && !AutoPopController::events.empty(); ++round) {
            Context::popUpManager().closeAllPanels();
            step(10);
        }
        // The queue can be empty while its last pop-up is still open, so closing comes once more
        // after the loop.
        Context::popUpManager().closeAllPanels();
        step(10);
    };
    // The pop-ups of the first arrival are dealt with before anything is recorded, so what the
    // listener hears comes from the language change alone.
    greet();

    // Declared before the listener and therefore destroyed after it; the callback writes into this
    // list by reference.
    std::vector<std::string> greetings;
    const auto listener = make<Object>();
    Context::dispatcher().on(TutorialEvent::TRIGGER_TUTORIAL, listener.get(),
                             [&greetings](const TutorialEvent& event) { greetings.push_back(event.trigger); });
    Context::dispatcher().dispatch(UserEvent::LOCALE_CHANGE);
    greet();
    EXPECT_THAT(greetings, ElementsAre("returnToMap"));
}

/// The mean of the levels in view.
double levelInView() {
    // Averaging gives one number for the view that can be compared before and after a new layout:
    // with levels 58 to 61 showing it is 59.5. With none showing it is 0, which avoids a division
    // by zero. The 0.0 given to reduce makes the sum a double.
    std::vector<int> shown;
    for (const auto& [number, button] : MapScreen::current()->map()->mapLevels())
        if (button->visible)
            shown.push_back(number);
    return shown.empty() ? 0 : std::reduce(shown.begin(), shown.end(), 0.0) / static_cast<double>(shown.size());
}

TEST_F(MapScreenTest, AResizeLaysTheSameMapOutAroundTheLevelInViewAndPutsTheBarsAtTheEdges) {
    startOnMap(60);
    // Scrolls away from the player's level first, so a resize that went back to level 60 would not
    // pass for one that kept the view.
    for (int notch = 0; notch < 4; ++notch) {
        Context::stage().dispatch(MouseEvent::WHEEL, {.delta = -3});
        step(20);
    }
    // Slides the side buttons out past the left edge, a state that the resize has to keep as well.
    tap("mapButtonsToggle");
    step(40);
    const double slidAway = find("sideButtons")->x;
    ASSERT_LT(slidAway, 0);
    const Ref<Map3> laidOut = MapScreen::current()->map();
    const double inView = levelInView();

    AlignUtil::STAGE_HEIGHT += 160;
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    EXPECT_EQ(MapScreen::current()->map(), laidOut) << "laid out again, not built anew";
    EXPECT_EQ(MapScreen::current()->mapTouchSheet()->viewport(), AlignUtil::stageRect());
    // A taller stage brings more levels into view, which shifts the mean a little even when the
    // place is kept; hence the tolerance of one and a half levels.
    EXPECT_NEAR(levelInView(), inView, 1.5);
    EXPECT_EQ(find("sideButtons")->x, slidAway);
    // The two bars stand on either side of the middle with a gap of 40: the lives begin 20 to the
    // right of it and the coins end 20 to the left.
    EXPECT_EQ(find("livesBar")->x, AlignUtil::screenCenter().x + 20);
    const auto coins = find("coinsBar");
    EXPECT_EQ(coins->x + coins->width(), AlignUtil::screenCenter().x - 20);
    // The height is static, so it is put back and the map laid out once more to match.
    AlignUtil::STAGE_HEIGHT -= 160;
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
}

TEST_F(MapScreenTest, UnderTheCoverTheLevelStaysUntilTheFrameThatBuildsAndShowsTheMap) {
    startOnMap(10);
    leaveToPlay(11);
    const ScreensManager& screens = Context::screensManager();
    const Ref<Screen> mapScreen = screens.getScreen(GameApp::MAP_SCREEN);
    const Ref<Screen> game = screens.getScreen(GameApp::GAME_SCREEN);
    const Sprite& layer = *Context::layersManager().getLayer(LayersManager::SCREENS_LAYER);

    changeScreen(GameApp::MAP_SCREEN, MapShowData{.showLevelWon = 11});
    // The expectations inside the condition run at each frame it is asked about, so the screens
    // layer is checked all through the change and not just at its end.
    ASSERT_TRUE(stepUntil([&] {
        // The frames drawn show the level until the one that shows the whole map.
        EXPECT_THAT(layer.children(), ElementsAre(screens.isChanging() ? game : mapScreen));
        if (screens.isChanging()) {
            // Until the change is over the map screen has to be empty: its parts are built in the
            // very frame that shows it, so no half-built map can be seen.
            EXPECT_TRUE(mapScreen->numChildren() == 0 && game->isShown());
        }
        return !screens.isChanging();
    }));
    // The cover is still down when the map has replaced the level; it goes only later.
    EXPECT_TRUE(isCovered());
    EXPECT_TRUE(level(11).visible);
}

/// Every text of the map screen, in the order of the display tree.
std::vector<std::string> textsOnMap() {
    std::vector<std::string> texts;
    // A std::function, so that the lambda can call itself. Text fields are asked for first, so
    // their text is taken and they are not searched any further; other sprites are searched in
    // depth.
    const std::function<void(const Sprite&)> collect = [&](const Sprite& sprite) {
        for (const Ref<DisplayObject>& child : sprite.children()) {
            if (const auto field = as<TextField>(child))
                texts.push_back(field->text());
            else if (const auto inner = as<Sprite>(child))
                collect(*inner);
        }
    };
    collect(*Context::screensManager().getScreen(GameApp::MAP_SCREEN));
    return texts;
}

TEST_F(MapScreenTest, AResizeOrALanguageChangeDuringTheChangeToTheMapIsNotLost) {
    startOnMap(10);
    const std::vector<std::string> english = textsOnMap();
    const ScreensManager& screens = Context::screensManager();
    // Goes to the game screen, starts the way back and applies the change after one frame, while
    // the map is still to be built. The ASSERT on isChanging makes sure the change really falls
    // into that gap and does not just meet a finished map.
    const auto whileBuilding = [&](const std::function<void()>& change) {
        leaveToPlay(11);
        changeScreen(GameApp::MAP_SCREEN);
        step(1);
        ASSERT_TRUE(screens.isChanging());
        change();
        ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    };

    whileBuilding([] {
        AlignUtil::STAGE_HEIGHT -= 200;
        Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    });
    // The viewport has to match the reduced stage, although the resize was announced before the
    // map was built.
    EXPECT_EQ(MapScreen::current()->mapTouchSheet()->viewport(), AlignUtil::stageRect());
    AlignUtil::STAGE_HEIGHT += 200;
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);

    whileBuilding([] { Context::userModel().setLocale("de"); });
    const std::vector<std::string> german = textsOnMap();
    EXPECT_NE(german, english);
    // The map that was caught in the middle of the change is compared with one built wholly after
    // the language change; equal texts mean that none was left in English.
    Context::dispatcher().dispatch(UserEvent::LOCALE_CHANGE);
    EXPECT_EQ(german, textsOnMap()) << "built as it is built in German";
}

TEST_F(MapScreenTest, APressMeetsTheGateThenTheLives) {
    startOnMap(10);
    closeGateAt(11);
    // The gate is looked at before the lives: the press opens the panel for unlocking and does not
    // start the level.
    tapLevel(11);
    EXPECT_THAT(openPanels(), ElementsAre("unlockPanel"));
    show(GameApp::MAP_SCREEN);

    const auto& refusals = record(OpenAlertEvent::NO_LIVES_ALERT);
    // Takes lives away until none is left, so that the next press has to be refused.
    while (Context::livesModel().fullLives() > 0)
        Context::livesModel().removeLife(10);
    // No gate stands before level 10, so this press gets as far as the lives. The alert carries
    // the start data of the level that was asked for.
    tapLevel(10);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].get<LevelStartData>().levelNo, 10);
}

TEST_F(MapScreenTest, ABoughtGateThrowsOutItsBoosters) {
    extras[10] = R"({"emptyRowNext": true, "emptyRowSliceNum": 1102})";
    startOnMap(10);
    closeGateAt(11);
    const auto& shortOfCoins = record(OpenAlertEvent::NO_CURRENCY_ALERT);
    // The gate costs 90. With 89 coins the purchase is refused with an alert and the gate stays;
    // with exactly 90 it goes and leaves 0 coins.
    for (const int coins : {89, 90}) {
        setCoins(coins);
        tap("gate");
        step(SLIDE_FRAMES);
        tap("buyButton");
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES * 2);
        EXPECT_EQ(count("gate"), coins < 90 ? 1 : 0);
    }
    // One alert over both rounds: the refused attempt raised it and the successful one did not.
    EXPECT_EQ(shortOfCoins.size(), 1u);
    EXPECT_EQ(Context::userModel().coins(), 0);
    step(25);
    // The lock holds two rockets, so two boosters fly out; they remove themselves from the layer
    // when their flight is over.
    EXPECT_EQ(count("gateBooster"), 2);
    step(120);
    EXPECT_EQ(count("gateBooster"), 0);
}

TEST_F(MapScreenTest, ABoughtGateMissingFromTheCatalogueStillOpensItsChest) {
    extras[10] = R"({"emptyRowNext": true, "emptyRowSliceNum": 1102})";
    startOnMap(10);
    closeGateAt(11);
    // The catalogue is emptied after the gate has been built, so the gate is on the map while lock
    // 3 can no longer be looked up.
    Context::levelsModel().loadLocks(json::parse("[]"));
    // The removal is announced directly instead of being bought, since the catalogue no longer
    // knows the lock.
    Context::dispatcher().dispatch(UserEvent::USER_LOCK_REMOVED, {.price = 90, .lockId = 3});
    step(40 + 1);
    // The chest is recognised by the sequence it plays and is counted among the direct children of
    // the levels layer, so it no longer depends on the gate.
    const auto opened = std::ranges::count_if(map().levels()->children(), [](const Ref<DisplayObject>& child) {
        const auto clip = as<AnimationClip>(child);
        return clip && clip->currentSequence() == "open";
    });
    EXPECT_EQ(opened, 1);
    step(30 + 25);
    // What the chest would throw out is listed in the catalogue entry; without the entry it opens
    // and gives nothing.
    EXPECT_EQ(count("gateBooster"), 0);
}

TEST_F(MapScreenTest, TheGatesClipsStandOnTheirMiddlesAndItsCountdownAtItsOwnSize) {
    extras[10] = R"({"emptyRowNext": true, "emptyRowSliceNum": 1102})";
    startOnMap(10);
    closeGateAt(11);
    const auto gate = as<Sprite>(find("gate"));
    ASSERT_TRUE(gate);
    // Counting the clips makes sure the loop has met them; a gate without clips would otherwise
    // pass with none of the pivot checks run.
    int clips = 0;
    for (const auto& child : gate->children()) {
        if (as<AnimationClip>(child)) {
            ++clips;
            const Rectangle drawn = child->localBounds();
            EXPECT_NEAR(child->pivotX, drawn.center().x, 0.5);
            EXPECT_NEAR(child->pivotY, drawn.center().y, 0.5);
        } else if (as<TextField>(child)) {
            EXPECT_EQ(child->position(), Point(-125, 28));
            EXPECT_EQ(child->scaleX, 1);
            EXPECT_EQ(child->scaleY, 1);
        }
    }
    EXPECT_EQ(clips, 2) << "the goo and the chest";
}

TEST(MapGateTest, TheCountdownShortensTowardsItsEnd) {
    // The largest unit has no leading zero and the smaller ones have two digits, so 59 stays "59"
    // and 60 becomes "1:00". Hours are not turned into days: 90000 seconds are 25 hours.
    const std::pair<int, const char*> cases[] = {{7, "7"},       {59, "59"},        {60, "1:00"},       {599, "9:59"},
                                                 {600, "10:00"}, {3600, "1:00:00"}, {90000, "25:00:00"}};
    for (const auto& [secondsLeft, expected] : cases)
        EXPECT_EQ(MapGate::formatCountdown(secondsLeft), expected);
}

TEST_F(MapScreenTest, TheColumnClosesUpOverHiddenButtonsBehindWhichItsSupportStands) {
    startOnMap(30);
    const auto column = as<Sprite>(find("sideButtons"));
    ASSERT_TRUE(column);
    std::vector<double> shown;
    std::vector<double> slots;
    for (const char* name : {"moreButton", "dailyBonusButton", "dailyQuestButton", "treasureHuntButton",
                             "treasureClimbButton", "keysButton", "tourneyButton"}) {
        // The slots are collected for all the names in order, whether or not the button shows,
        // while the heights are collected only for the visible ones.
        slots.push_back(LayoutManager::askPoint(fmt::format("MapScreen.{}", name)).y);
        const auto button = find(name, *column);
        if (button && button->visible)
            shown.push_back(button->y);
    }
    // The lounge button stands in for the daily bonus button, which is second in the column, so
    // its height goes in right after the first. This relies on the first button being visible.
    if (const auto lounge = find("vipLoungeButton", *column); lounge && lounge->visible)
        shown.insert(shown.begin() + 1, lounge->y);
    ASSERT_GE(shown.size(), 2u);
    // With n buttons showing, exactly the first n slots must be taken, without a gap for the
    // hidden ones: if the third button is hidden, the fourth stands in the third slot.
    slots.resize(shown.size());
    EXPECT_EQ(shown, slots);
    const auto support = find("buttonsSupport", *column);
    // The support reaches from the first visible button to the last and 150 beyond: for buttons at
    // 100 and 500 it is 550 high.
    EXPECT_EQ(support->height(), shown.back() - shown.front() + 150);
    EXPECT_EQ(column->children().front(), support);
}

// The sale bars lie between the coins and the lives, the corner's buttons above them, the side column above those, and
// the settings above everything.
TEST_F(MapScreenTest, TheBarsAndButtonsLieInTheOrderOfTheirBuilding) {
    startOnMap(30);
    // The switch is read while the screen is built, so the map has to be shown again before the
    // bar can be found.
    MapScreen::ENABLE_SPECIAL_SALE = true;
    show(GameApp::MAP_SCREEN);
    const auto& children = MapScreen::current()->children();
    // Gives the place of the first child that matches. The order of the children is the order of
    // drawing, so a larger place lies nearer to the front.
    const auto indexOf = [&](auto isKind) {
        const auto found = std::ranges::find_if(children, isKind);
        EXPECT_NE(found, children.end());
        return found - children.begin();
    };
    // A lambda called in the usual way cannot be told its template argument, so the type is handed
    // over inside an empty std::type_identity value.
    const auto kind = []<class T>(std::type_identity<T>) {
        return [](const Ref<DisplayObject>& child) { return as<T>(child) != nullptr; };
    };
    const std::vector<long> order = {
        indexOf(kind(std::type_identity<CoinsBar>())),           indexOf(kind(std::type_identity<SpecialSaleBar>())),
        indexOf(kind(std::type_identity<ProgressiveSaleBar>())), indexOf(kind(std::type_identity<LivesBar>())),
        indexOf(kind(std::type_identity<MapCornerButtons>())),   indexOf(kind(std::type_identity<MapSideButtons>())),
        indexOf(kind(std::type_identity<SettingsPanel2>()))};
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
    MapScreen::ENABLE_SPECIAL_SALE = false;
}

TEST_F(MapScreenTest, TheSaleBarsComeDownToTheEdgeUnlessAButtonOfTheCornerShows) {
    startOnMap(30);
    Ref<MapCornerButtons> corner;
    for (const auto& child : MapScreen::current()->children())
        if (const auto found = as<MapCornerButtons>(child))
            corner = found;
    ASSERT_TRUE(corner);
    const auto bar = find("progressiveSaleBar", *MapScreen::current());
    ASSERT_TRUE(bar);
    bar->visible = true;
    const auto bottomOf = [](const Ref<DisplayObject>& object) { return object->boundsIn(nullptr).bottom(); };
    // Only these three hold the sale bar up. With all of them hidden it comes down to 20 above the
    // lower edge.
    for (const char* button : {"offlineIcon", "fbButton", "fbEarnButton"})
        find(button, *corner)->visible = false;
    corner->repositionSaleBar();
    // The contact button, always there, stands beside the corner rather than under the sales.
    EXPECT_NEAR(bottomOf(bar), AlignUtil::STAGE_HEIGHT - 20, 0.5);
    EXPECT_NEAR(bottomOf(find("contactUsButton", *corner)), AlignUtil::STAGE_HEIGHT - 20, 0.5);

    const auto bonusButton = as<Button>(find("fbEarnButton", *corner));
    bonusButton->visible = true;
    corner->repositionSaleBar();
    // One visible button lifts the bar by 90, from 20 to 110 above the edge. The bar moves only
    // when repositionSaleBar is called, which is why each change of visibility is followed by it.
    EXPECT_NEAR(bottomOf(bar), AlignUtil::STAGE_HEIGHT - 110, 0.5);
    // The bonus button's social logo, 65 units square at (20, 45), lies within the button.
    const Rectangle logo = bonusButton->container()->children().back()->boundsIn(bonusButton);
    // The logo ends at 45 + 65 = 110, so the button must be at least 110 high to hold it.
    EXPECT_EQ(logo, Rectangle(20, 45, 65, 65));
    EXPECT_LE(logo.bottom(), bonusButton->height());
}

TEST_F(MapScreenTest, CreaturesWalkInTheirBoxOrStandWhenNoStepFits) {
    // "unknown" appears in no animation entry, so nothing is built for it and the creatures beside
    // it are not affected. The walkers at levels 21 and 2 are built but must not run.
    extras[17] = R"({"sliceAnim": "walker,unknown,cramped"})";
    extras[21] = extras[2] = R"({"sliceAnim": "walker"})";
    startOnMap(20);
    // The box of "cramped" is 20 wide and its shortest step is 40, so no step fits; the box of
    // "walker" is 100 wide and takes steps from 40 up.
    Context::levelsModel().loadAnimations(json::parse(R"([
        {"id": "walker", "type": "hedgehog", "speed": 200, "x0": 100, "x1": 200, "deltaX": [40, 500]},
        {"id": "cramped", "type": "hedgehog", "speed": 200, "x0": 100, "x1": 120, "deltaX": [40, 90]}])"));
    map().updateMap(20);
    step(60);

    std::map<std::string, Ref<MapAnimation2>> running;
    const auto all = creatures();
    for (const auto& creature : all) {
        if (creature->visible) {
            EXPECT_EQ(creature->sliceY, level(17).y) << "the others are out of view or at the barricade";
            running[creature->vo.id] = creature;
        }
    }
    // Four are built, two at level 17 and one each at 21 and 2, and only the two at 17 are
    // visible.
    ASSERT_EQ(all.size(), 4u);
    ASSERT_EQ(running.size(), 2u);

    std::map<std::string, std::set<double>> places;
    // Collects the places each creature takes over 300 frames. As the sets are sorted, the first
    // and last entries are the limits of the walk, which must stay within 100 to 200, and a
    // creature that stands still leaves a single entry.
    for (int frame = 0; frame < 300; ++frame, step(1))
        for (const auto& [id, creature] : running)
            places[id].insert(creature->x);
    EXPECT_GT(places["walker"].size(), 10u);
    EXPECT_GE(*places["walker"].begin(), 100);
    EXPECT_LE(*places["walker"].rbegin(), 200);
    EXPECT_EQ(places["cramped"].size(), 1u);

    // Shown again, a creature fades in, and is opaque after 600 ms even when its fade was cut short.
    const Ref<MapAnimation2> walker = running["walker"];
    walker->disabled();
    walker->enabled();
    EXPECT_EQ(walker->animation()->alpha, 0);
    // Without its tween the fade cannot finish by itself, so the opacity reached later has to come
    // from the creature's own timer. The frames 35 and 37 lie just before and just after that
    // moment.
    killTweensOf(walker->animation());
    step(35);
    EXPECT_LT(walker->animation()->alpha, 1);
    step(2);
    EXPECT_EQ(walker->animation()->alpha, 1);
    EXPECT_THAT(running["cramped"]->animation()->currentSequence(), testing::StartsWith("idle"));

    // A culling pass during the fade stops it where it stands.
    walker->disabled();
    walker->enabled();
    step(10);
    const double halfway = walker->animation()->alpha;
    EXPECT_GT(halfway, 0);
    // Calling enabled on a creature that is already on neither restarts the fade nor completes it:
    // the opacity stays where it was for the next 10 frames too.
    walker->enabled();
    step(10);
    EXPECT_EQ(walker->animation()->alpha, halfway);

    // One switched on before its clip could be made shows it at once when it comes.
    const auto late = map().levels()->add<MapAnimation2>(walker->vo, walker->sliceY);
    // Takes the clips away, so the creature can be switched on and made visible while it has
    // nothing to draw.
    Context::assetsManager().removeAssets(AssetsMap::getMapAnimations());
    late->enabled();
    EXPECT_TRUE(late->visible);
    EXPECT_FALSE(late->animation());
    Context::assetsManager().loadAssets(AssetsMap::getMapAnimations());
    ASSERT_TRUE(stepUntil([] { return Context::assetsManager().hasAnimationClip("hedgehog", "MapAnims"); }));
    // The clip arriving does not by itself give the creature an animation; the next call of
    // enabled makes it, and without a fade.
    late->enabled();
    ASSERT_TRUE(late->animation());
    EXPECT_EQ(late->animation()->alpha, 1);
}

TEST_F(MapScreenTest, ACreatureThatMayFaceEitherWayDoesSoFromItsFirstShowing) {
    // Twelve of the same creature are asked for, so that both facings turn up among them.
    extras[17] = R"({"sliceAnim": "pop,pop,pop,pop,pop,pop,pop,pop,pop,pop,pop,pop"})";
    startOnMap(20);
    Context::levelsModel().loadAnimations(json::parse(R"([{"id": "pop", "type": "hedgehog",
        "irregularDynamic": true, "allowRevert": true, "x0": 100, "x1": 300, "delay": [1, 2]}])"));
    map().updateMap(20);
    step(10);
    std::set<double> facings;
    for (const auto& creature : creatures())
        if (creature->animation())
            facings.insert(creature->animation()->scaleX);
    EXPECT_THAT(facings, ElementsAre(-1.35, 1.35));
}

// They stand among the buttons, and those that run come to the top of that layer, the lower ones in front.
TEST_F(MapScreenTest, RunningCreaturesAreDrawnOverTheButtonsTheLowerInFront) {
    extras[17] = extras[18] = R"({"sliceAnim": "sitter"})";
    extras[30] = R"({"sliceAnim": "sitter"})";
    startOnMap(20);
    Context::levelsModel().loadAnimations(json::parse(R"([{"id": "sitter", "type": "hedgehog", "irregular": true,
        "x": 300, "y": 100}])"));
    map().updateMap(20);
    step(60);
    const auto& layer = map().levels()->children();
    // The last child is drawn in front of all others, so the two running creatures must be the
    // last two of the layer.
    ASSERT_GE(layer.size(), 3u);
    const auto front = as<MapAnimation2>(layer.back());
    const auto behind = as<MapAnimation2>(layer[layer.size() - 2]);
    ASSERT_TRUE(front && behind);
    // Levels with higher numbers lie further up the map, so 17 is lower than 18 and its creature
    // has to be the front one.
    EXPECT_EQ(front->sliceY, level(17).y);
    EXPECT_EQ(behind->sliceY, level(18).y);
    EXPECT_FALSE(front->touchable) << "a press on a level beneath reaches the level";
    const auto stopped = creatures();
    // The one at level 30 is built like the others but hidden, as its level lies beyond the open
    // row.
    EXPECT_EQ(std::ranges::count(stopped, false, &DisplayObject::visible), 1) << "the one behind the barricade";
}

TEST_F(MapScreenTest, EachSwitchDecidesWhetherItsPartIsBuilt) {
    // Holds the address of each static switch, so that one loop can turn them all on and off.
    struct Case {
        bool* isOn;
        const char* part;
    };
    const Case cases[] = {{&MapScreen::ENABLE_COINS, "coinsBar"},
                          {&MapScreen::ENABLE_CASH, "cashBar"},
                          {&MapScreen::ENABLE_MAP_HIGHSCORES, "highscoreToggle"},
                          {&MapScreen::ENABLE_PROGRESSIVE_SALE, "progressiveSaleBar"},
                          {&MapScreen::ENABLE_TOURNEY, "tourneyButton"},
                          {&MapScreen::ENABLE_DAILY_QUEST, "dailyQuestButton"},
                          {&MapScreen::ENABLE_PERMANENT_HELPERS, "permanentHelpers"}};
    startOnMap(30);
    for (const auto& [isOn, part] : cases) {
        for (const bool value : {true, false}) {
            *isOn = value;
            // A switch takes effect when the screen is shown again; the part must then exist or be
            // missing altogether, not merely be hidden. After both values the switch is put back
            // on, so the next part is tried with the others in place.
            show(GameApp::MAP_SCREEN);
            EXPECT_EQ(find(part) != nullptr, value) << part;
        }
        *isOn = true;
    }
}

TEST_F(MapScreenTest, TheProfileAndScrollButtonSwitchesAreOffAndChangeNothing) {
    startOnMap(30);
    EXPECT_FALSE(MapScreen::ENABLE_PROFILE);
    EXPECT_FALSE(MapScreen::ENABLE_SCROLL_BUTTONS);
    // Lists the names of everything on the map screen, nested sprites included, for a comparison
    // of whole screens. It is sorted later, so only the parts count and not their order.
    const auto names = [] {
        std::vector<std::string> all;
        const std::function<void(const Sprite&)> walk = [&](const Sprite& sprite) {
            for (const Ref<DisplayObject>& child : sprite.children()) {
                all.push_back(child->name);
                if (const auto inner = as<Sprite>(child))
                    walk(*inner);
            }
        };
        walk(*MapScreen::current());
        return all;
    };
    std::map<bool, std::vector<std::string>> built;
    // The third round repeats the first: it shows that two maps built with the same switches are
    // alike, without which a comparison of on with off would prove little. It also leaves both
    // switches off.
    for (const bool isOn : {false, true, false}) {
        MapScreen::ENABLE_PROFILE = MapScreen::ENABLE_SCROLL_BUTTONS = isOn;
        show(GameApp::MAP_SCREEN);
        std::vector<std::string> all = names();
        std::ranges::sort(all);
        if (built.contains(isOn)) {
            EXPECT_EQ(all, built[isOn]) << "a map shown again";
        }
        built[isOn] = all;
    }
    EXPECT_EQ(built[true], built[false]);
}

TEST_F(MapScreenTest, TheMorePanelOffersGiftsAndGamesByTheMapsSwitches) {
    startOnMap(30);
    // The state of the gifts button depends on the connection, and the expectations below are
    // those for a player who is not connected.
    ASSERT_FALSE(Context::isFBConnected());
    for (const bool isOn : {true, false}) {
        MapScreen::ENABLE_GIFTS = MapScreen::ENABLE_MORE_GAMES = isOn;
        openPanel(OpenPanelEvent::MORE_PANEL);
        ASSERT_TRUE(stepUntil([] { return find("button_games") != nullptr; }));
        EXPECT_EQ(find("button_games")->visible, isOn);
        // With the gifts switched on, a player who is not connected finds the button disabled and
        // at half opacity. Switched off, the button is enabled and opaque. The games button simply
        // follows its switch.
        EXPECT_EQ(as<Button>(find("button_gifts"))->isEnabled(), !isOn);
        EXPECT_EQ(find("button_gifts")->alpha, isOn ? 0.5 : 1);
        Context::popUpManager().closeAllPanels();
        // The panel has to be gone before the next round, or the search would find the button of
        // the old one.
        ASSERT_TRUE(stepUntil([] { return find("button_games") == nullptr; }));
    }
}

TEST_F(MapScreenTest, ALevelsHighlightCanBeGivenAndTakenFromOutside) {
    startOnMap(30);
    // The level after the last one won is the next to play and has a highlight from the start.
    MapLevel3& next = level(31);
    const auto isLit = [&] { return next.childByName("highlight") != nullptr; };
    ASSERT_TRUE(isLit());
    next.disposeHighlight();
    EXPECT_FALSE(isLit());
    next.addHighlight();
    EXPECT_TRUE(isLit());
    // disposeHighlight takes the highlight away at once, while removeHighlight may need some
    // frames, so here the test waits for it.
    next.removeHighlight();
    EXPECT_TRUE(stepUntil([&] { return !isLit(); }));
}

TEST_F(MapScreenTest, OnlyTheGiftOfLivesOpensThePickerOfFriends) {
    startOnMap(30);
    for (const auto& [gift, opens] : {std::pair{"life", true}, std::pair{"rocket", false}}) {
        SCOPED_TRACE(gift);
        // The item is put straight on the root, without the panel it belongs in, and is pressed
        // through the stage like any visible button.
        const auto item = Context::root().add<GiftItem>(std::make_shared<HelperVO>(HelperVO{.name = gift}));
        ASSERT_TRUE(item->sendButton);
        const Point center = item->sendButton->boundsIn(nullptr).center();
        Context::stage().touch(TouchPhase::Began, center);
        Context::stage().touch(TouchPhase::Ended, center);
        step(SLIDE_FRAMES);
        EXPECT_EQ(std::ranges::count(openPanels(), "sendLivesPanel"), opens ? 1 : 0);
        Context::popUpManager().closeAllPanels();
        // The item has to leave the root before the next one is added at the same place, or the
        // two would overlap and the press could reach the wrong one.
        item->dispose();
        step(SLIDE_FRAMES);
    }
}

TEST_F(MapScreenTest, APermanentBoosterIsSoldFromItsIconUntilItIsOwned) {
    startOnMap(30);
    const auto helper = std::make_shared<HelperVO>(HelperVO{.name = "rocket", .type = "permanent", .minLevel = 3});
    const auto icon = Context::root().add<PermanentHelper>(helper);
    struct Case {
        int xpLevel;
        int amount;
        double alpha;
        bool isLockShown;
        bool isCostShown;
        int panelsOpened;
    };
    // Below the minimum level of 3 the icon is dimmed and shows the lock; from level 3 it is still
    // dimmed but shows the cost. Both open the panel when pressed. Once one is owned the icon is
    // opaque, has no badge and opens nothing.
    const Case cases[] = {{2, 0, 0.5, true, false, 1}, {3, 0, 0.5, false, true, 1}, {3, 1, 1, false, false, 0}};
    for (const Case& c : cases) {
        Context::userModel().user()->xpLevel = c.xpLevel;
        helper->amount = c.amount;
        // The amount and the level are written straight into the objects, which tells nobody; the
        // event makes the icon read them again.
        Context::dispatcher().dispatch(UserEvent::USER_DATA_CHANGE);
        const auto button = as<Button>(icon->childAt(0));
        // The icon and its two badges are the last parts of the button.
        const auto& all = button->container()->children();
        ASSERT_GE(all.size(), 3U);
        // Counted from the end, so parts that the button has before the icon do not matter. The
        // three are the icon, the lock and the cost, in that order.
        const std::span parts(all.end() - 3, all.end());
        EXPECT_EQ(parts[0]->alpha, c.alpha) << c.xpLevel << " " << c.amount;
        EXPECT_EQ(parts[1]->visible, c.isLockShown) << c.xpLevel << " " << c.amount;
        EXPECT_EQ(parts[2]->visible, c.isCostShown) << c.xpLevel << " " << c.amount;
        button->action();
        step(2);
        EXPECT_EQ(std::ranges::count(openPanels(), "permanentHelperPanel"), c.panelsOpened);
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }
}

TEST_F(MapScreenTest, APermanentBoostersPanelEndsWithItsCloseAndBuyButtons) {
    startOnMap(30);
    const auto helper = std::make_shared<HelperVO>(HelperVO{.name = "rocket", .type = "permanent", .cost = 50});
    openPanel(OpenPanelEvent::PERMANENT_HELPER_PANEL, helper);
    step(SLIDE_FRAMES);
    const auto panel = Context::popUpManager().getPanel<PermanentHelperPanel>();
    ASSERT_TRUE(panel);
    const auto& parts = panel->children();
    ASSERT_GE(parts.size(), 2U);
    // Exactly two children are buttons and they are the last two, so no other part of the panel is
    // drawn over them.
    EXPECT_EQ(std::ranges::count_if(parts, [](const auto& part) { return as<Button>(part) != nullptr; }), 2);
    EXPECT_TRUE(as<Button>(parts[parts.size() - 2])) << "the close button";
    EXPECT_TRUE(as<Button>(parts.back())) << "the buy button";
}

TEST_F(MapScreenTest, WithoutGatesEveryLevelIsAllowedAndNoGateStands) {
    startOnMap(20);
    closeGateAt(21);
    ASSERT_TRUE(find("gate"));
    EXPECT_FALSE(Context::levelsModel().isAllowedLevel(21));
    // The model follows the switch at once, but the gate already on the map goes only with the
    // next update.
    MapScreen::ENABLE_MAP_LOCKS = false;
    EXPECT_TRUE(Context::levelsModel().isAllowedLevel(21));
    map().updateMap(21);
    EXPECT_FALSE(find("gate"));
    Context::levelsModel().loadLocks(json::parse(R"([{"id": 3, "level": 21, "price": 90, "cooldown": 600}])"));
    // While the gates are off, loading a catalogue keeps none of its locks.
    EXPECT_EQ(Context::levelsModel().getLock(3), nullptr);
}

TEST_F(MapScreenTest, WithoutAnimationsTheMapHasNoCreatures) {
    extras[17] = R"({"sliceAnim": "walker"})";
    startOnMap(20);
    Context::levelsModel().loadAnimations(json::parse(R"([
        {"id": "walker", "type": "hedgehog", "speed": 200, "x0": 100, "x1": 200, "deltaX": [40, 500]}])"));
    for (const bool isOn : {true, false}) {
        Map3::ENABLE_ANIMATIONS = isOn;
        // The switch is read when the zone is built, so each change needs an update before the
        // creatures are counted.
        map().updateMap(20);
        step(2);
        EXPECT_EQ(creatures().size(), isOn ? 1U : 0U);
    }
}

TEST_F(MapScreenTest, TheVipSlotOffersTheLoungeOrTellsTheTimeLeft) {
    startOnMap(30);
    MapScreen::ENABLE_VIP_LOUNGE = true;
    // The daily bonus is switched off on purpose: showing the map with the lounge on has to switch
    // it back on, because the two share a slot and members get the bonus there.
    MapScreen::ENABLE_DAILY_BONUS = false;
    Context::dailyBonusModel().resetFreeSpin();
    show(GameApp::MAP_SCREEN);
    EXPECT_TRUE(MapScreen::ENABLE_DAILY_BONUS) << "the lounge's members spin in its place";
    const auto bonus = as<Button>(find("dailyBonusButton"));
    EXPECT_TRUE(find("vipLoungeButton")->visible);
    EXPECT_FALSE(bonus->visible);

    // More than a day is given in days and rounded up, so one second over a day reads "2 days".
    // Exactly 86400 seconds still count as hours, and less than a minute keeps its zeros for hours
    // and minutes.
    const std::pair<int, const char*> cases[] = {{86'401, "2 days"}, {86'400, "24:00:00"}, {59, "00:00:59"}};
    for (const auto& [vipTime, label] : cases) {
        Context::profileModel().vipCooldown = vipTime;
        // Two events share the work: this one lets the bonus button take the slot from the lounge,
        // and the clock's tick below writes the time left on it.
        Context::dispatcher().dispatch(MapEvent::UPDATE_BUTTONS);
        EXPECT_TRUE(bonus->visible);
        Context::dispatcher().dispatch(ProfileEvent::TICK);
        EXPECT_EQ(bonus->label(), label);
    }
    EXPECT_FALSE(find("vipLoungeButton")->visible);
}

TEST_F(MapScreenTest, TheDailyBonusButtonWakesUpWhenASpinComesDue) {
    MapScreen::ENABLE_VIP_LOUNGE = false;
    startOnMap(30);
    // The server's free spin has been spun, and it sells none.
    Context::dailyBonusModel().loadDailyBonus(Value::object({{"freeSpin", false}}));
    show(GameApp::MAP_SCREEN);
    // Looked up at each use, because the map is shown again in the course of the test.
    const auto bonus = [] { return as<Button>(find("dailyBonusButton")); };
    const auto expectAsleep = [&] {
        EXPECT_FALSE(bonus()->isEnabled()) << "there is no free spin, and spins cost nothing";
        EXPECT_EQ(bonus()->label(), " ");
        EXPECT_FALSE(find("freeSpinBadge", *bonus())->visible);
    };
    expectAsleep();

    // Spins that cost something leave the button as the refresh finds it: only the countdown wakes it.
    DailyBonusModel::DAILY_BONUS_CONFIG = Value::object({{"spinPrice", 5}});
    // The refresh leaves the disabled button and its blank label as they are, even though spins
    // now have a price.
    Context::dispatcher().dispatch(MapEvent::UPDATE_BUTTONS);
    EXPECT_FALSE(bonus()->isEnabled());
    EXPECT_EQ(bonus()->label(), " ");
    EXPECT_FALSE(find("freeSpinBadge", *bonus())->visible);

    // The free spin comes due on the slot machine's own clock.
    DailyBonusModel::DAILY_BONUS_CONFIG = Value();
    show(GameApp::MAP_SCREEN);
    expectAsleep();
    // Until this event the button is asleep although no wait was given for the free spin; the
    // event finds it due, enables the button, sets the label and shows the badge.
    Context::dispatcher().dispatch(DailyBonusEvent::CURRENT_TIME_UPDATE);
    EXPECT_TRUE(bonus()->isEnabled());
    EXPECT_EQ(bonus()->label(), "Spin");
    EXPECT_TRUE(find("freeSpinBadge", *bonus())->visible);

    // With the free spin waiting a refresh keeps the label and the enabled state it finds.
    bonus()->setLabel("kept");
    bonus()->setEnabled(false);
    Context::dispatcher().dispatch(MapEvent::UPDATE_BUTTONS);
    EXPECT_EQ(bonus()->label(), "kept");
    EXPECT_FALSE(bonus()->isEnabled());
    EXPECT_TRUE(find("freeSpinBadge", *bonus())->visible);
}

} // namespace

TEST_F(MapScreenTest, TheSleepingDailyBonusButtonCountsDownToTheNextFreeSpin) {
    startOnMap(30);
    MapScreen::ENABLE_VIP_LOUNGE = false;
    const auto bonus = [] { return as<Button>(find("dailyBonusButton")); };
    struct Case {
        double wait;
        const char* label;
    };
    // Fractions of a second are dropped, and units that are zero at the front are left out: 3725.5
    // is 1 hour, 2 minutes and 5 seconds, 65 gives "01:05" and 7.9 gives "7". Unlike the gate's
    // countdown, the leading minutes or hours have two digits.
    for (const auto& [wait, label] : {Case{3725.5, "01:02:05"}, Case{65, "01:05"}, Case{59, "59"}, Case{7.9, "7"}}) {
        Context::dailyBonusModel().loadDailyBonus(Value::object({{"freeSpin", false}}));
        show(GameApp::MAP_SCREEN);
        ASSERT_FALSE(bonus()->isEnabled());
        // The wait is loaded only after the map has been shown with the button asleep, so the text
        // can come only from the clock event that follows.
        Context::dailyBonusModel().loadDailyBonus(Value::object({{"freeSpin", false}, {"timeOut", wait}}));
        Context::dispatcher().dispatch(DailyBonusEvent::CURRENT_TIME_UPDATE);
        EXPECT_EQ(bonus()->label(), label) << wait;
        // The countdown changes the label alone; the button stays disabled as long as there is
        // time left.
        EXPECT_FALSE(bonus()->isEnabled());
        // The profile clock writes its own text on the button while it shows, enabled or not.
        Context::dispatcher().dispatch(ProfileEvent::TICK);
        EXPECT_EQ(bonus()->label(), "Spin") << wait;
    }
}

} // namespace lumbrook
