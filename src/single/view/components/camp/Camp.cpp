/*
 * Turns a number of steps into the pictures of a camp and stacks them over a background. step maps
 * one step to a house and a level, houseLevels replays the house steps to find where each house
 * stands, and additions lists the extra pictures. setUp draws the houses in their show order and
 * then the additions. A house or addition whose texture is not there is left out.
 */
#include "single/view/components/camp/Camp.h"

#include <charconv>

#include "core/managers/AssetsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/StringUtil.h"
#include "single/controller/Context.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"
#include "single/view/screens/CampScreen.h"

namespace lumbrook {

namespace {

constexpr std::string_view LATE_ADDITION = "hive6"; // It goes under the addition that came before it.

} // namespace

std::string Camp::Step::picture() const {
    return fmt::format("{}{}", house, level);
}

Camp::Step Camp::step(int number) {
    number = std::clamp(number, 1, STEPS);
    if (const int addition = number - CampScreen::ADDITIONAL_UPGRADES_START_LEVEL; addition >= 0) {
        const std::string_view picture = CampScreen::ADDITIONAL_UPGRADES[addition];
        // A name is a house followed by digits. The house has to be in HOUSES_UPGRADE_ORDER, as
        // houseNumber's 0 would give the index -1 below.
        const std::string house = StringUtil::extractCurrency(picture);
        const std::string_view digits = picture.substr(house.size());
        int level = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), level);
        // The house is taken from the constant table because Step keeps only a view, and the local
        // string ends with this block.
        return {CampScreen::HOUSES_UPGRADE_ORDER[houseNumber(house) - 1], level};
    }
    // The last house takes what is left over: were MAX_HOUSE_LEVEL 5, with five houses, step 7
    // would be level 2 of the second house and step 26 level 6 of the fifth.
    const int house =
        std::min<int>((number - 1) / CampScreen::MAX_HOUSE_LEVEL, std::ssize(CampScreen::HOUSES_UPGRADE_ORDER) - 1);
    return {CampScreen::HOUSES_UPGRADE_ORDER[house], number - house * CampScreen::MAX_HOUSE_LEVEL};
}

std::vector<std::string_view> Camp::additions(int steps) {
    std::vector<std::string_view> pictures;
    for (int number = CampScreen::ADDITIONAL_UPGRADES_START_LEVEL; number <= steps; ++number) {
        const auto entry = static_cast<std::size_t>(number - CampScreen::ADDITIONAL_UPGRADES_START_LEVEL);
        if (entry >= CampScreen::ADDITIONAL_UPGRADES.size())
            break;
        pictures.push_back(CampScreen::ADDITIONAL_UPGRADES[entry]);
    }
    return pictures;
}

int Camp::houseNumber(std::string_view house) {
    const auto& order = CampScreen::HOUSES_UPGRADE_ORDER;
    const auto found = std::ranges::find(order, house);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

int Camp::playerSteps() {
    return Context::levelsModel().getZoneId(Context::userModel().maxCompletedLevel() + 1);
}

std::map<std::string_view, int> Camp::houseLevels(int steps, int initialLevel) {
    std::map<std::string_view, int> levels;
    for (const std::string_view house : CampScreen::HOUSES_UPGRADE_ORDER)
        levels[house] = initialLevel;
    // A house's steps come in rising order, so the last one written is its highest level.
    for (int number = 1; number <= std::min(steps, HOUSE_STEPS); ++number)
        if (const Step taken = step(number); Context::assetsManager().hasTexture(taken.picture()))
            levels[taken.house] = taken.level;
    return levels;
}

void Camp::setUp() {
    Sprite::setUp();
    name = "camp";
    add<Image>(ViewBuilder::texture("background"));
    const auto levels = houseLevels(_steps, _initialLevel);
    for (const std::string_view house : CampScreen::HOUSES_SHOW_ORDER)
        addPicture(Step{house, levels.at(house)}.picture());
    for (const std::string_view picture : additions(_steps)) {
        const auto addition = addPicture(std::string(picture));
        // The addition has just been put on top, so one index less slips it under the picture
        // before it.
        if (addition && picture == LATE_ADDITION)
            setChildIndex(addition, childIndex(addition) - 1);
    }
}

Ref<DisplayObject> Camp::addPicture(const std::string& picture) {
    return Context::assetsManager().hasTexture(picture) ? ViewBuilder(this, "CampScreen").picture(picture, picture)
                                                        : nullptr;
}

} // namespace lumbrook
