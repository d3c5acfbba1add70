#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <string>
#include <vector>

namespace lumbrook {

class Sprite;

/// The catalogue of what each screen and feature loads, and what it drops when it is left.
class AssetsMap {
public:
    using List = std::vector<std::string>;

    static constexpr const char* DATA_FILE_PATH = "/assets/mobileData.bin";
    /// For getMapSlicesForLevels().
    static constexpr int ALL_LEVELS = -1;

    /// The game-data file in use: the full one, or the one for new players.
    static std::string getDataFilePath();

    /// The bitmap font's name, that of its glyph image in the atlases too.
    static constexpr const char* BITMAP_FONT = "MergeProBitmap";
    /// The bitmap font's description, its glyph table, packaged with the game; empty when it cannot be read.
    static std::string MergeProBitmap();

    static List getStartAssets();
    static List getLoadingAssets();
    static List getFirstRunAssets();
    static List getSaleAssets();
    static List getCommonAssets();
    static List getMapSlicesForLevels(int level = 0);
    /// The map's area is only logged.
    static List getMapAssets(int level = 0, int mapArea = 0);
    /// The level changes nothing: every slice goes.
    static List getMapAssetsToUnload(int level = 0);
    static List getMapAnimations();
    static List getTutorialsAnimations(int level = 1);
    static List getGameAssets(int level = 0);
    static List getMinimalGameAssets(const std::string& background = {});
    /// The tutorials' bundles and the backdrop named, which leave with the level.
    static List getGameAssetsToUnload(const std::string& background = {});
    static List getBackdropAssets(const std::string& background);
    static List getStoryAssets();
    static List getCampAssets();
    static List getTreasureHuntAssets(int mapId = 1);

    /// The lists one after another.
    static List join(std::initializer_list<List> lists);

    // Sign-in pictures, which come from the content server.
    static void addFBLogo(Ptr<Sprite> container, Point size, Point position);
    static void addAppleButton(Ptr<Sprite> container, Point size, Point position);
    static std::string getFBLogoPath();
    static std::string getAppleButtonPath();
};

} // namespace lumbrook
