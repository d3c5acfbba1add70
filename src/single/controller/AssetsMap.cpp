/*
 * Names the files that each part of the game loads or unloads. Small helpers turn a short name
 * into paths, and the public methods join those lists for a screen, a level or a map. Some lists
 * depend on the player's progress, the current sale or the tutorials due, so the same call can
 * give another answer later. The lists only name files; the bitmap font table and the two remote
 * button pictures are the exceptions, being read or requested here.
 */
#include "single/controller/AssetsMap.h"

#include "core/managers/AssetsManager.h"
#include "platform/data/Files.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/view/components/Background.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace lumbrook {

namespace {

using List = AssetsMap::List;

constexpr std::string_view GRAPHICS = "/assets/graphics/mobile/";
constexpr std::string_view BITMAP_FONT_TABLE = "fonts/MergeProBitmap.fnt";
constexpr int SLICE_ATLASES = 14;
constexpr int WINS_BEFORE_FULL_MAP = 3;

struct SliceBand {
    int lastLevel;
    std::array<int, 3> slices;
};

// Must stay sorted by lastLevel, because getMapSlicesForLevels searches it by halves. The last
// band ends at the largest int, so every positive level finds a band.
constexpr SliceBand SLICE_BANDS[] = {
    {200, {0, 1, 2}},     {400, {2, 3, 4}},     {600, {3, 4, 5}},
    {800, {5, 6, 7}},     {1000, {7, 8, 9}},    {1200, {8, 9, 10}},
    {1400, {10, 11, 12}}, {1600, {11, 12, 13}}, {1800, {12, 13, 0}},
    {2200, {0, 1, 2}},    {2600, {2, 3, 4}},    {3000, {3, 4, 5}},
    {3400, {5, 6, 7}},    {3800, {6, 7, 8}},    {4200, {8, 9, 10}},
    {4600, {9, 10, 11}},  {5000, {11, 12, 13}}, {std::numeric_limits<int>::max(), {12, 13, 14}},
};

// getGameAssetsToUnload builds a name such as "tutorial_21" from each number. A level that gains
// such a bundle needs its number here, or the bundle is left out of that list.
constexpr int LEVELS_WITH_TUTORIAL_BUNDLES[] = {1,   2,   3,   5,   6,   11,  13,   21,   24,   31,   33,   41,
                                                51,  55,  61,  71,  81,  101, 121,  141,  171,  201,  231,  271,
                                                301, 401, 501, 601, 751, 901, 1001, 1101, 1201, 1351, 1801, 1951};

// An atlas is two files, the picture and the table of its regions: "game" gives
// "/assets/graphics/mobile/game.atf" and "/assets/graphics/mobile/game.xml".
List atlas(std::string_view name, std::string_view extension = "atf") {
    return {fmt::format("{}{}.{}", GRAPHICS, name, extension), fmt::format("{}{}.xml", GRAPHICS, name)};
}

List opaqueAtlas(std::string_view name) {
    return atlas(name, "jpg");
}

List bundle(std::string_view name) {
    return {fmt::format("{}animations/{}.zip", GRAPHICS, name)};
}

List backdrop(std::string_view name) {
    // No name gives an empty list, so callers can join it without asking for a file called ".jpg".
    return name.empty() ? List() : List{fmt::format("{}backgrounds/{}.jpg", GRAPHICS, name)};
}

List mapSlice(int number) {
    return opaqueAtlas(fmt::format("mapslices{}", number));
}

void append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

std::vector<int> treasureAtlasesOf(int mapId) {
    switch (mapId) {
    case 1:
        return {2};
    case 2:
        return {1};
    case 3:
        return {3};
    case 4:
        return {1, 2, 3, 4};
    default:
        return {4};
    }
}

void addRemotePicture(Ptr<Sprite> container, const std::string& address, Point size, Point position) {
    // A plain texture of the wanted size gives the image its measure before loadPhoto is handed
    // the address.
    const auto image = container->add<Image>(Texture::fromColor(size.x, size.y, 0, 0));
    image->setPosition(position);
    Context::assetsManager().loadPhoto(address, image);
}

} // namespace

// Keeps the order of the lists and drops no duplicates, so a file named in two of them appears
// twice.
List AssetsMap::join(std::initializer_list<List> lists) {
    List joined;
    for (const List& list : lists)
        append(joined, list);
    return joined;
}

// The two flags work independently, which makes four possible paths; with both set it is
// "/assets/mobileData_new.bin".
std::string AssetsMap::getDataFilePath() {
    const std::string_view extension = SetupMap::OPTIMIZE_LOADING_TIME ? ".bin" : ".json";
    const std::string_view file = SetupMap::IS_NEW_PLAYER_BIN ? "/assets/mobileData_new" : "/assets/mobileData";
    return fmt::format("{}{}", file, extension);
}

std::string AssetsMap::MergeProBitmap() {
    try {
        return services().files->package.read(BITMAP_FONT_TABLE);
    } catch (const DataError& error) {
        // An unreadable table is logged and comes back as empty text, so the caller has to cope
        // with having no table. Only DataError is caught; other exceptions pass through.
        logWarning("Cannot read the bitmap font: {}", error.what());
        return {};
    }
}

List AssetsMap::getStartAssets() {
    return join({atlas("startup"), bundle("preloading")});
}

List AssetsMap::getLoadingAssets() {
    return bundle("Loading");
}

List AssetsMap::getFirstRunAssets() {
    return join({atlas("firstRun"), opaqueAtlas("firstRunBg"), bundle("FirstRun")});
}

List AssetsMap::getSaleAssets() {
    // Without a sale for the coins panel there is nothing to load, and getCommonAssets is shorter
    // by this atlas.
    return Context::productsModel().getSale("coinsPanel").empty() ? List() : atlas("sale");
}

List AssetsMap::getCommonAssets() {
    return join({getSaleAssets(), opaqueAtlas("levelPictures"), bundle("lever"), atlas("common0"), atlas("common1"),
                 atlas("common2")});
}

List AssetsMap::getMapSlicesForLevels(int level) {
    List list;
    if (level <= 0) {
        for (int slice = 0; slice < SLICE_ATLASES; ++slice)
            append(list, mapSlice(slice));
    } else {
        // Finds the first band whose last level is not below the given one: level 200 gives slices
        // 0, 1 and 2, while level 201 gives 2, 3 and 4.
        for (const int slice : std::ranges::lower_bound(SLICE_BANDS, level, {}, &SliceBand::lastLevel)->slices)
            append(list, mapSlice(slice));
    }
    return list;
}

List AssetsMap::getMapAssets(int level, int mapArea) {
    logDebug("AssetsMap.getMapAssets level {} area {}", level, mapArea);
    // Up to a highest completed level of 2, the first slice is enough whatever level is asked for,
    // and the camp upgrade bundle is left out. From 3 on, the slices follow the level.
    if (Context::userModel().maxCompletedLevel() < WINS_BEFORE_FULL_MAP)
        return join({bundle("Level"), mapSlice(0), atlas("maps")});
    return join({getMapSlicesForLevels(level), bundle("Level"), atlas("maps"), bundle("campUpgrade")});
}

// Goes further than getMapAssets: it also names the camp's files, the level pictures and the
// lever, which other lists load. The "maps" atlas is not in it and so stays.
List AssetsMap::getMapAssetsToUnload(int /*level*/) {
    return join({getMapSlicesForLevels(ALL_LEVELS), getCampAssets(), bundle("Level"), opaqueAtlas("levelPictures"),
                 bundle("lever"), bundle("campUpgrade")});
}

List AssetsMap::getMapAnimations() {
    return bundle("MapAnims");
}

List AssetsMap::getTutorialsAnimations(int level) {
    List list;
    for (const std::string& name : Context::tutorialsModel().getTutorialToDisplay(level))
        append(list, bundle(name));
    // Each tutorial adds exactly one path, so the size counts tutorials: one gives a single path,
    // two give three with "click".
    if (list.size() > 1)
        append(list, bundle("click"));
    return list;
}

List AssetsMap::getGameAssets(int level) {
    return join({getTutorialsAnimations(level), atlas("game"), bundle("LevelEndings"), bundle("Bubbles"),
                 bundle("Vorividev"), backdrop(Background::getBackgroundForLevel(level))});
}

// For a caller that already knows its background: no tutorials and no animation bundles, and an
// empty name adds no backdrop.
List AssetsMap::getMinimalGameAssets(const std::string& background) {
    return join({atlas("game"), backdrop(background)});
}

List AssetsMap::getGameAssetsToUnload(const std::string& background) {
    // Starts with whatever the tutorials model gives for level 1, then adds the numbered bundles
    // whether or not they were loaded. The "game" atlas and the shared game animations are not
    // named, so they stay.
    List list = getTutorialsAnimations(1);
    for (const int level : LEVELS_WITH_TUTORIAL_BUNDLES)
        append(list, bundle(fmt::format("tutorial_{}", level)));
    append(list, backdrop(background));
    return list;
}

List AssetsMap::getBackdropAssets(const std::string& background) {
    return backdrop(background);
}

List AssetsMap::getStoryAssets() {
    return opaqueAtlas("story");
}

List AssetsMap::getCampAssets() {
    return join({opaqueAtlas("camp"), atlas("campUpgrades")});
}

List AssetsMap::getTreasureHuntAssets(int mapId) {
    // Atlas 0 serves every map and the others depend on the id: map 2 adds "treasureHunt1", map 4
    // adds 1 to 4, and an unknown id adds only 4.
    List list = atlas("treasureHunt0");
    for (const int number : treasureAtlasesOf(mapId))
        append(list, atlas(fmt::format("treasureHunt{}", number)));
    return join({list, opaqueAtlas("levelPictures"), bundle("treasureChestOpen")});
}

void AssetsMap::addFBLogo(Ptr<Sprite> container, Point size, Point position) {
    addRemotePicture(container, getFBLogoPath(), size, position);
}

void AssetsMap::addAppleButton(Ptr<Sprite> container, Point size, Point position) {
    addRemotePicture(container, getAppleButtonPath(), size, position);
}

// Built on the remote base path, unlike the packaged lists above, so the picture has to be
// fetched; addFBLogo passes it to addRemotePicture.
std::string AssetsMap::getFBLogoPath() {
    return SetupMap::REMOTE_BASE_PATH + "/assets/graphics/f_logo.png";
}

std::string AssetsMap::getAppleButtonPath() {
    return SetupMap::REMOTE_BASE_PATH + "/assets/graphics/apple_button.png";
}

} // namespace lumbrook
