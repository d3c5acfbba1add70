/*
 * Checks the lists of asset paths that the game loads or drops for a screen. The first tests
 * compare paths that follow from a level number or from two flags alone. The tests on
 * AssetListTest start a game first, because the map's list also depends on the player's progress,
 * and look the paths up in the package or compare them by short name.
 */
#include "single/controller/AssetsMap.h"
#include "platform/data/Files.h"
#include "single/controller/SetupMap.h"
#include "support/GameTest.h"
#include "support/KeptStatics.h"

namespace lumbrook {
namespace {

TEST(AssetsMap, EachBandOfLevelsHasItsSlices) {
    // The levels stand on both sides of a band's edge, such as 200 and 201. At 1800 the slices
    // wrap from 13 to 0, and 1801 begins again at 0.
    const std::pair<int, std::vector<int>> cases[] = {{200, {0, 1, 2}},  {201, {2, 3, 4}},     {1800, {12, 13, 0}},
                                                      {1801, {0, 1, 2}}, {5000, {11, 12, 13}}, {5001, {12, 13, 14}}};
    for (const auto& [level, slices] : cases) {
        AssetsMap::List expected;
        for (const int slice : slices) {
            for (const char* extension : {"jpg", "xml"})
                expected.push_back(fmt::format("/assets/graphics/mobile/mapslices{}.{}", slice, extension));
        }
        EXPECT_EQ(AssetsMap::getMapSlicesForLevels(level), expected) << level;
    }
    // 28 files are 14 slices with a jpg and an xml each. Level 0 asks for the same full list.
    EXPECT_EQ(AssetsMap::getMapSlicesForLevels(AssetsMap::ALL_LEVELS).size(), 28u);
    EXPECT_EQ(AssetsMap::getMapSlicesForLevels(0), AssetsMap::getMapSlicesForLevels(AssetsMap::ALL_LEVELS));
}

TEST(AssetsMap, TheGameDataFileIsCompressedOnlyWhileLoadingIsOptimised) {
    KeptStatics kept;
    // Handed over before the loop, which overwrites these two static flags. One flag picks the
    // extension, the other adds _new, independently.
    kept.keep(SetupMap::OPTIMIZE_LOADING_TIME, SetupMap::IS_NEW_PLAYER_BIN);
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, false, "/assets/mobileData.bin"},
        {true, true, "/assets/mobileData_new.bin"},
        {false, false, "/assets/mobileData.json"},
        {false, true, "/assets/mobileData_new.json"},
    };
    for (const auto& [optimised, isNewPlayer, path] : cases) {
        SetupMap::OPTIMIZE_LOADING_TIME = optimised;
        SetupMap::IS_NEW_PLAYER_BIN = isNewPlayer;
        EXPECT_EQ(AssetsMap::getDataFilePath(), path);
    }
}

using AssetListTest = GameTest;

TEST_F(AssetListTest, EverythingThatAScreenLoadsIsInThePackage) {
    start(3);
    const AssetsMap::List all =
        AssetsMap::join({AssetsMap::getStartAssets(), AssetsMap::getLoadingAssets(), AssetsMap::getFirstRunAssets(),
                         AssetsMap::getCommonAssets(), AssetsMap::getMapAssets(200), AssetsMap::getMapAssets(600),
                         AssetsMap::getMapAnimations(), AssetsMap::getStoryAssets(), AssetsMap::getCampAssets(),
                         AssetsMap::getTreasureHuntAssets(4)});
    for (const std::string& path : all)
        EXPECT_TRUE(services().files->package.exists(path)) << path;
}

TEST_F(AssetListTest, ListsFollowTheProgressAndTheArguments) {
    start(2);
    const auto names = [](const AssetsMap::List& list) {
        // Cuts the common folder off by its length without comparing it, so it suits just the
        // lists whose paths all start there; substr() throws for a path shorter than that.
        std::vector<std::string> short_;
        for (const std::string& path : list)
            short_.push_back(path.substr(std::string_view("/assets/graphics/mobile/").size()));
        return short_;
    };
    // Two levels are not enough for more than the first slice, whatever the level asked for.
    EXPECT_THAT(names(AssetsMap::getMapAssets(400)), testing::ElementsAre("animations/Level.zip", "mapslices0.jpg",
                                                                          "mapslices0.xml", "maps.atf", "maps.xml"));
    EXPECT_THAT(names(AssetsMap::getMinimalGameAssets("")), testing::ElementsAre("game.atf", "game.xml"));
    EXPECT_THAT(names(AssetsMap::getMinimalGameAssets("back3")),
                testing::ElementsAre("game.atf", "game.xml", "backgrounds/back3.jpg"));
    EXPECT_EQ(AssetsMap::getTreasureHuntAssets(4).size(), 13u);
    EXPECT_THAT(names(AssetsMap::getTreasureHuntAssets(1)),
                testing::ElementsAre("treasureHunt0.atf", "treasureHunt0.xml", "treasureHunt2.atf", "treasureHunt2.xml",
                                     "levelPictures.jpg", "levelPictures.xml", "animations/treasureChestOpen.zip"));
    for (const int mapId : {5, 9})
        EXPECT_EQ(AssetsMap::getTreasureHuntAssets(mapId), AssetsMap::getTreasureHuntAssets(0)) << mapId;
    // Entries 0 and 1 are the first atlas and its xml, so index 2 is the map's second atlas:
    // number 4 for map 0, number 2 for map 1.
    EXPECT_EQ(names(AssetsMap::getTreasureHuntAssets(0))[2], "treasureHunt4.atf");

    const auto dropped = names(AssetsMap::getGameAssetsToUnload("back3"));
    // The indexes below count back from the end and would wrap around in a shorter list. The
    // background is last, and the 36 entries before it run from tutorial_1 to tutorial_1951.
    ASSERT_GE(dropped.size(), 37u);
    EXPECT_EQ(dropped.back(), "backgrounds/back3.jpg");
    EXPECT_EQ(dropped[dropped.size() - 37], "animations/tutorial_1.zip");
    EXPECT_EQ(dropped[dropped.size() - 2], "animations/tutorial_1951.zip");
    EXPECT_EQ(AssetsMap::getGameAssetsToUnload().size() + 1, dropped.size());
}

} // namespace
} // namespace lumbrook
