/*
 * Works out which house or addition the camp's latest step brought, then fades the old picture
 * into the new one inside a rounded window. The result is found once in createChildren and kept in
 * _upgraded, which the subtitle, the picture and the share all read. The picture is optional:
 * without its texture or its place in the layout, the panel still opens with its text and button.
 */
#include "single/view/panels/map/CampUpgradePanel.h"

#include "core/managers/AssetsManager.h"
#include "core/utils/StringUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/view/components/camp/Camp.h"

namespace lumbrook {

namespace {

constexpr double CORNER_RADIUS = 24;
constexpr Point LOGO_POSITION{16, 12};
constexpr Point LOGO_SIZE{80, 80};
constexpr Duration CROSS_FADE = frames(60);
constexpr Duration CHANGE_DELAY = frames(20);
constexpr Duration FIRST_PICTURE_DELAY = frames(40);

} // namespace

// Each turn of the loop overwrites the one before, so the last house step reached is what remains.
// With no steps and no additions the house stays empty and the letter is "-". Levels 5 and 6 both
// give "e", as the index stops at the end of LEVEL_IDS.
CampUpgradePanel::UpgradedHouse CampUpgradePanel::findUpgradedHouse(int steps) {
    UpgradedHouse upgraded;
    const auto levels = Camp::houseLevels(steps, 1);
    for (int number = 1; number <= std::min(steps, Camp::HOUSE_STEPS); ++number) {
        upgraded.house = Camp::step(number).house;
        upgraded.number = Camp::houseNumber(upgraded.house);
        upgraded.level = levels.at(Camp::step(number).house);
    }
    // The dugout's last level has no letter of its own: it shares the letter of the level below.
    upgraded.levelId = LEVEL_IDS[std::min<std::size_t>(upgraded.level, LEVEL_IDS.size() - 1)];
    if (const auto additions = Camp::additions(steps); !additions.empty()) {
        // Past the last step the camp is full, and the last addition is what the panel shows.
        upgraded.addition = std::string(additions.back());
        // An addition replaces the house found by the loop with the one its own name holds. Its
        // letter then follows the house's number, not a level: house 3 gives "c".
        upgraded.house = StringUtil::extractCurrency(upgraded.addition);
        upgraded.number = Camp::houseNumber(upgraded.house);
        upgraded.levelId = LEVEL_IDS[upgraded.number];
    }
    return upgraded;
}

void CampUpgradePanel::createChildren() {
    _steps = Camp::playerSteps();
    _upgraded = findUpgradedHouse(_steps);
    const auto ui = createCommonChildren("CampUpgradePanel", lang("panel_campUpgrade_title"));
    ui.label("txtSubtitle", lang(fmt::format("panel_campUpgrade_subtitle_{}", _upgraded.house)));
    createShareButton(ui);
    announceContentReady();
    if (Context::assetsManager().hasTexture("background") && ui.has(_upgraded.house))
        createPicture(ui);
}

// Both buttons run onShare, which decides for itself whether there is anything to send; they
// differ in look and text.
void CampUpgradePanel::createShareButton(const ViewBuilder& ui) {
    const Action share{this, &CampUpgradePanel::onShare};
    if (Context::isOnline() && Context::isFBConnected()) {
        const auto button = ui.button("okButton", "panels/facebookButton", share, lang("button_share"));
        AssetsMap::addFBLogo(button->container(), LOGO_SIZE, LOGO_POSITION);
    } else {
        ui.button("continueButton", "panels/playOnButton", share, lang("button_continue"));
    }
}

void CampUpgradePanel::createPicture(const ViewBuilder& ui) {
    const auto window = add<Sprite>();
    const auto frame = make<Shape>();
    // Has to be set before the frame is drawn, as the frame takes its rectangle from here.
    window->clipRect = ui.rectangle("pictureMask");
    frame->fillRoundRectangle(*window->clipRect, CORNER_RADIUS);
    window->mask = frame;
    const auto camp = ui.into(window).place(_upgraded.house, make<Camp>(_steps, 1));
    // Keeps the camp's proportions, whatever place() has made of the two scales.
    camp->scaleY = camp->scaleX;

    if (!_upgraded.addition.empty()) {
        if (const auto after = camp->childByName(_upgraded.addition)) {
            after->alpha = 0;
            celebrate(nullptr, after);
        }
        // An addition has no earlier picture to fade out, so its celebration has begun at once and
        // the house steps below do not apply.
        return;
    }
    const auto after = camp->childByName(Camp::Step{_upgraded.house, _upgraded.level}.picture());
    if (after)
        after->alpha = 0;
    // For a house now at level 3 this adds the picture of level 2 while that of level 3 waits
    // unseen; the floor of 0 keeps the level from going negative.
    const auto before = camp->addPicture(Camp::Step{_upgraded.house, std::max(_upgraded.level - 1, 0)}.picture());
    // The old house is left in view for a moment before it changes. Without one, the wait is twice
    // as long. The callback holds both pictures until it runs.
    delayedCall(before ? CHANGE_DELAY : FIRST_PICTURE_DELAY,
                {this, [this, before, after] { celebrate(before, after); }});
}

// Either picture may be null: an addition has no `before`, and a house picture may not be found.
void CampUpgradePanel::celebrate(const Ref<DisplayObject>& before, const Ref<DisplayObject>& after) {
    tween(before, CROSS_FADE).alpha(0);
    tween(after, CROSS_FADE).alpha(1);
    if (const auto clip = Context::assetsManager().createAnimationClip("campUpgrade")) {
        // The clip lies over the panel and would otherwise take presses meant for what is below
        // it.
        clip->touchable = false;
        AssetsManager::addAnimationClip(clip, this, LayoutManager::askPoint("CampUpgradePanel.pictureMask"));
    }
}

void CampUpgradePanel::onShare() {
    if (Context::isFBConnected() && !Context::isRegisteredGuest())
        Context::callsMap().shareCampUpgrade(std::to_string(_upgraded.number), _upgraded.levelId);
    close();
}

} // namespace lumbrook
