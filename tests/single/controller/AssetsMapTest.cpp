#include "single/controller/AssetsMap.h"
#include "platform/data/Files.h"
#include "support/GameTest.h"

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
