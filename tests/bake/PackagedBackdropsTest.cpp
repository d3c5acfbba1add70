#include "platform/data/Amf3.h"
#include "platform/data/Files.h"
#include "platform/data/PackageFolder.h"
#include "platform/data/Zlib.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <gmock/gmock.h>

// Looks at the backdrops of the package that the build baked.

namespace lumbrook {
namespace {

constexpr int BACKDROPS = 10;

/// How bright a pixel seems, from 0 to 255.
double lumaOf(std::uint32_t argb) {
    constexpr double RED = 0.2126, GREEN = 0.7152, BLUE = 0.0722;
    return RED * (argb >> 16 & 0xFF) + GREEN * (argb >> 8 & 0xFF) + BLUE * (argb & 0xFF);
}

/// The colours of a coarse grid over the stretch that the board covers on a 9:16 phone (x from 121 to 827, and y from
/// the top down to the meadow at 638, of the backdrop's 948 by 1062 units).
std::vector<std::uint32_t> boardGrid(const Bitmap& picture) {
    constexpr int STEPS = 24;
    constexpr double LEFT = 121. / 948, RIGHT = 827. / 948, BOTTOM = 638. / 1062;
    std::vector<std::uint32_t> grid;
    for (int row = 0; row < STEPS; ++row)
        for (int column = 0; column < STEPS; ++column)
            grid.push_back(
                picture.pixelAt(static_cast<int>(picture.size.width * (LEFT + (RIGHT - LEFT) * (column + 0.5) / STEPS)),
                                static_cast<int>(picture.size.height * BOTTOM * (row + 0.5) / STEPS)));
    return grid;
}

/// How far apart two colours lie, from 0 to 255: the largest difference of their red, green and blue.
double distanceOf(std::uint32_t one, std::uint32_t other) {
    int largest = 0;
    for (const int shift : {0, 8, 16})
        largest = std::max(largest,
                           std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)));
    return largest;
}

double average(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

TEST(PackagedBackdrops, TenDistinctOnesStayDarkerThanTheBubbles) {
    // The bubbles' five bodies average a brightness of 134; a backdrop behind the board stays well below that.
    constexpr double BRIGHTEST_BEHIND_THE_BOARD = 100;
    constexpr double LEAST_DIFFERENCE = 15; // On average over the grid.

    std::vector<std::vector<std::uint32_t>> grids;
    for (int number = 1; number <= BACKDROPS; ++number) {
        const auto file = packageFolder() / fmt::format("assets/graphics/mobile/backgrounds/back{}.jpg", number);
        const std::optional<Bitmap> picture = Bitmap::decode(readFile(file));
        ASSERT_TRUE(picture) << file;
        EXPECT_TRUE(picture->isOpaque()) << file;
        grids.push_back(boardGrid(*picture));
        std::vector<double> brightness;
        std::ranges::transform(grids.back(), std::back_inserter(brightness), lumaOf);
        EXPECT_LT(average(brightness), BRIGHTEST_BEHIND_THE_BOARD) << file;
    }
    for (int one = 0; one < BACKDROPS; ++one)
        for (int other = one + 1; other < BACKDROPS; ++other) {
            std::vector<double> distances;
            std::ranges::transform(grids[one], grids[other], std::back_inserter(distances), distanceOf);
            EXPECT_GT(average(distances), LEAST_DIFFERENCE) << "back" << one + 1 << " and back" << other + 1;
        }
}

TEST(PackagedBackdrops, EachReachesBothEdgesOfATabletWhenFittedBetweenItsBars) {
    // A 3:4 tablet's stage is 960 by 1280 units, and a backdrop is fitted to the height between the bars of 80 and
    // 124 whenever it is shorter than that at the usual width; a narrower shape leaves the stage black at its sides.
    constexpr double TABLET_WIDTH = 960, TABLET_HEIGHT_BETWEEN_BARS = 1280 - 80 - 124;
    const auto isWideEnough = [&](Point size) { return size.x * TABLET_HEIGHT_BETWEEN_BARS >= TABLET_WIDTH * size.y; };
    for (int number = 1; number <= BACKDROPS; ++number) {
        const auto file = packageFolder() / fmt::format("assets/graphics/mobile/backgrounds/back{}.jpg", number);
        const std::optional<Bitmap> picture = Bitmap::decode(readFile(file));
        ASSERT_TRUE(picture) << file;
        EXPECT_TRUE(isWideEnough({static_cast<double>(picture->size.width), static_cast<double>(picture->size.height)}))
            << file;
    }
    // The first run takes the first one from an atlas of its own.
    const auto firstRun = TextureAtlas::fromFile(packageFolder() / "assets/graphics/mobile/firstRunBg.xml");
    ASSERT_TRUE(firstRun && firstRun->texture("back1"));
    EXPECT_TRUE(isWideEnough(firstRun->texture("back1")->size()));
}

TEST(PackagedBackdrops, EachLevelShowsTheOneOfItsLandOnTheMap) {
    // The backdrop of each of the map's twelve lands; the coast, the desert and the jungle share the waterfall.
    const std::map<int, int> backdropOfLand = {{1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},  {6, 6},
                                               {7, 7}, {8, 7}, {9, 7}, {10, 8}, {11, 9}, {12, 10}};
    // A row's slice is its stretch times 100 plus the row, and the stretches of land 12 are 121 to 123.
    constexpr int SLICES_PER_LAND = 1000;
    constexpr int SETTINGS = 3; // The place of the map's settings in a level's record.
    const Value gameData = amf3::decode(zlib::decompress(readFile(packageFolder() / "assets/mobileData.bin")));
    std::vector<int> lastLevels;
    for (const Value& bound : gameData["BACKGROUNDS"].items())
        lastLevels.push_back(bound.toInt());
    ASSERT_FALSE(lastLevels.empty());

    const Value& levels = gameData["LEVELS"];
    ASSERT_GE(levels.size(), 600U);
    for (const Value& record : levels.items()) {
        const int level = record[0].toInt();
        const int land = record[SETTINGS]["mapSlice"].toInt() / SLICES_PER_LAND;
        const auto band = std::ranges::find_if(lastLevels, [level](int last) { return last >= level; });
        const long backdrop = band == lastLevels.end() ? 1 : (band - lastLevels.begin()) % BACKDROPS + 1;
        ASSERT_TRUE(backdropOfLand.contains(land)) << "level " << level;
        EXPECT_EQ(backdrop, backdropOfLand.at(land)) << "level " << level << " in land " << land;
    }
}

} // namespace
} // namespace lumbrook
