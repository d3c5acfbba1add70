#include "single/controller/AssetsMap.h"
#include "platform/data/Files.h"
#include "single/controller/SetupMap.h"
#include "support/GameTest.h"
#include "support/KeptStatics.h"

namespace lumbrook {
namespace {

TEST(AssetsMap, EachBandOfLevelsHasItsSlices) {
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
    EXPECT_EQ(AssetsMap::getMapSlicesForLevels(AssetsMap::ALL_LEVELS).size(), 28u);
}

TEST(AssetsMap, TheGameDataFileIsCompressedOnlyWhileLoadingIsOptimised) {
    KeptStatics kept;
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

} // namespace
} // namespace lumbrook
