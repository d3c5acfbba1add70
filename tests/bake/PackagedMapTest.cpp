#include "platform/data/Amf3.h"
#include "platform/data/Files.h"
#include "platform/data/PackageFolder.h"
#include "platform/data/Zlib.h"

#include <gmock/gmock.h>

// Looks at where the package that the build baked puts the levels on the map.

namespace lumbrook {
namespace {

constexpr int LEVELS_PER_ZONE = 200;
constexpr int SETTINGS = 3; // The place of the map's settings in a level's record.

// A row has places 0 to 4 from the left. The outer ones lie under the map's corner buttons when the view rests at the
// top of a zone, where a zone's last level is.
TEST(PackagedMap, EachZoneEndsOnAPlaceClearOfTheCornerButtons) {
    const Value gameData = amf3::decode(zlib::decompress(readFile(packageFolder() / "assets/mobileData.bin")));
    const auto& records = gameData["LEVELS"].items();
    ASSERT_GE(records.size(), 600U);
    for (const Value& record : records) {
        const int level = record[0].toInt();
        if (level % LEVELS_PER_ZONE != 0 && &record != &records.back())
            continue;
        const int place = record[SETTINGS]["mapPos"].toInt();
        EXPECT_THAT(place, testing::AllOf(testing::Ge(1), testing::Le(3))) << "level " << level;
    }
}

} // namespace
} // namespace lumbrook
