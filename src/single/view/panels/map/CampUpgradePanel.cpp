#include "single/view/panels/map/CampUpgradePanel.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/SoundsManager.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"

namespace lumbrook {

namespace {

constexpr double CORNER_RADIUS = 24;
constexpr Point LOGO_POSITION{16, 12};
constexpr Point LOGO_SIZE{80, 80};
constexpr Duration CROSS_FADE = frames(60);
constexpr Duration CHANGE_DELAY = frames(20);
constexpr Duration FIRST_PICTURE_DELAY = frames(40);

} // namespace

void CampUpgradePanel::createChildren() {
    _steps = Camp::playerSteps();
    _step = Camp::step(_steps);
    const auto ui = createCommonChildren("CampUpgradePanel", lang("panel_campUpgrade_title"));
    ui.label("txtSubtitle", lang(fmt::format("panel_campUpgrade_subtitle_{}", _step.house)));
    ui.image("holder", "panels/holder");
    createShareButton(ui);
    announceContentReady();
    if (Context::assetsManager().hasTexture("background") && ui.has(_step.house))
        createPicture(ui);
}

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
    window->clipRect = ui.rectangle("pictureMask");
    frame->fillRoundRectangle(*window->clipRect, CORNER_RADIUS);
    window->mask = frame;
    const auto camp = ui.into(window).place(_step.house, make<Camp>(_steps, 1));
    camp->scaleY = camp->scaleX;

    const auto after = camp->childByName(_step.picture());
    if (after)
        after->alpha = 0;
    if (_steps >= Camp::ADDITIONAL_UPGRADES_START_LEVEL) {
        if (after)
            celebrate(nullptr, after);
        return;
    }
    const auto before = camp->addPicture(Camp::Step{.house = _step.house, .level = _step.level - 1}.picture());
    delayedCall(before ? CHANGE_DELAY : FIRST_PICTURE_DELAY,
                {this, [this, before, after] { celebrate(before, after); }});
}

void CampUpgradePanel::celebrate(const Ref<DisplayObject>& before, const Ref<DisplayObject>& after) {
    tween(before, CROSS_FADE).alpha(0);
    tween(after, CROSS_FADE).alpha(1);
    Context::soundsManager().playSound("campUpgrade");
    if (const auto clip = Context::assetsManager().createAnimationClip("campUpgrade")) {
        clip->touchable = false;
        AssetsManager::addAnimationClip(clip, this, LayoutManager::askPoint("CampUpgradePanel.pictureMask"));
    }
}

void CampUpgradePanel::onShare() {
    if (Context::isFBConnected() && !Context::isRegisteredGuest())
        Context::callsMap().shareCampUpgrade(std::to_string(_step.houseNumber), std::string(1, _step.shareLetter));
    close();
}

} // namespace lumbrook
