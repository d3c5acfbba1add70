#include "single/view/components/camp/Camp.h"

#include "core/managers/AssetsManager.h"
#include "core/ui/ViewBuilder.h"
#include "single/controller/Context.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

constexpr int MAX_HOUSE_LEVEL = 5; // The last house has one more.
constexpr std::string_view HOUSES_UPGRADE_ORDER[] = {"treehouse", "hive", "pond", "nest", "dugout"};
constexpr std::string_view HOUSES_SHOW_ORDER[] = {"dugout", "treehouse", "hive", "pond", "nest"};
constexpr int HOUSES = std::ssize(HOUSES_UPGRADE_ORDER);

/// Three for each house, in the houses' order.
constexpr int ADDITIONAL_UPGRADES[] = {6, 7, 8, 7, 8, 6, 6, 7, 8, 6, 7, 8, 7, 8, 9};
constexpr int ADDITIONS_PER_HOUSE = 3;
constexpr std::string_view LATE_BACKDROP = "hive6"; // It goes under the addition that came before it.
constexpr std::string_view LEVEL_IDS = "-abcde";

} // namespace

std::string Camp::Step::picture() const {
    return fmt::format("{}{}", house, level);
}

Camp::Step Camp::step(int number) {
    number = std::clamp(number, 1, STEPS);
    if (const int addition = number - ADDITIONAL_UPGRADES_START_LEVEL; addition >= 0) {
        const int house = addition / ADDITIONS_PER_HOUSE;
        return {HOUSES_UPGRADE_ORDER[house], house + 1, ADDITIONAL_UPGRADES[addition], LEVEL_IDS[house + 1]};
    }
    const int house = std::min((number - 1) / MAX_HOUSE_LEVEL, HOUSES - 1);
    const int level = number - house * MAX_HOUSE_LEVEL;
    return {HOUSES_UPGRADE_ORDER[house], house + 1, level, LEVEL_IDS[std::min(level, MAX_HOUSE_LEVEL)]};
}

int Camp::playerSteps() {
    return Context::levelsModel().getZoneId(Context::userModel().maxCompletedLevel() + 1);
}

void Camp::setUp() {
    Sprite::setUp();
    name = "camp";
    add<Image>(ViewBuilder::texture("background"));
    for (const std::string_view house : HOUSES_SHOW_ORDER)
        addPicture(fmt::format("{}{}", house, levelOf(house)));
    for (int number = ADDITIONAL_UPGRADES_START_LEVEL; number <= _steps; ++number) {
        const auto addition = addPicture(step(number).picture());
        if (addition && addition->name == LATE_BACKDROP)
            setChildIndex(addition, childIndex(addition) - 1);
    }
}

int Camp::levelOf(std::string_view house) const {
    for (int number = std::min(_steps, ADDITIONAL_UPGRADES_START_LEVEL - 1); number >= 1; --number)
        if (const Step taken = step(number);
            taken.house == house && Context::assetsManager().hasTexture(taken.picture()))
            return taken.level;
    return _initialLevel;
}

Ref<DisplayObject> Camp::addPicture(const std::string& picture) {
    return Context::assetsManager().hasTexture(picture) ? ViewBuilder(this, "CampScreen").picture(picture, picture)
                                                        : nullptr;
}

} // namespace lumbrook
