/*
 * Fills one row of the standings from a user record and gives ranks 1 to 3 a chest that can be
 * touched. The labels are built once, and every later record goes through update() into the same
 * show(), which rewrites the texts, reloads the portrait only when needed and rebuilds the chest.
 * The chest's touches then open and close a tooltip made from the rewards stored for that rank.
 * The row must have been set up before update() is called, since show() writes into the labels.
 */
#include "single/view/panels/quests/TourneySlot.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "single/controller/Context.h"
#include "single/model/UserModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/view/components/quests/DailyQuestTooltip.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

namespace {

// Indexed by rank - 1, so rank 1 takes "chest_gold" and rank 3 "chest_bronze".
constexpr const char* CHESTS[] = {"chest_gold", "chest_silver", "chest_bronze"};
constexpr double TOOLTIP_INSET = 8;

} // namespace

void TourneySlot::setUp() {
    Sprite::setUp();
    const ViewBuilder ui(this, "TourneySlot");
    ui.picture("support", _user->userId == Context::userModel().userId() ? "tourneySlotUser" : "tourneySlot");
    _txtRank = ui.label("txtRank");
    _txtName = ui.label("txtName");
    _txtLevel = ui.label("txtLevel");
    _txtStars = ui.label("txtStars");
    show();
}

void TourneySlot::onDispose() {
    hideTooltip();
    removeChest();
    Sprite::onDispose();
}

const std::string& TourneySlot::username() const {
    return _user->username;
}

const std::string& TourneySlot::userId() const {
    return _user->userId;
}

void TourneySlot::update(Ref<TourneyUserVO> user) {
    _user = std::move(user);
    show();
}

void TourneySlot::show() {
    const ViewBuilder ui(this, "TourneySlot");
    // The portrait is rebuilt only for a new path, so a changed score or rank leaves the loaded
    // picture alone.
    if (!_photo || _photoPath != _user->photoPath) {
        if (_photo)
            _photo->dispose();
        _photoPath = _user->photoPath;
        _photo = addPortrait(ui, "photo", _photoPath);
    }
    _txtName->setText(_user->username);
    _txtLevel->setText(lang("levelTooltip_level", _user->level));
    _txtStars->setText(std::to_string(_user->stars));
    _txtRank->setText(std::to_string(_user->rank));
    showChest(_user->rank);
}

void TourneySlot::showChest(int rank) {
    removeChest();
    // A row shown again may hold another place, whose rewards its old tooltip does not tell.
    if (_tooltip)
        _tooltip->dispose();
    _tooltip = nullptr;
    // Ranks start at 1: rank 0 and rank 4 both leave the row without a chest, and the index below
    // stays within 0 to 2.
    if (rank < 1 || rank > std::ssize(CHESTS))
        return;
    _rewards = Context::tourneyModel().getChestReward(rank);
    // Away from the map its bundle may be missing; the place is told by its number alone then.
    const AssetsManager& assets = Context::assetsManager();
    if (!assets.hasAnimationClip(CHESTS[rank - 1], "Level"))
        return;
    _chest = assets.createAnimationClip(CHESTS[rank - 1], "Level");
    const ViewBuilder ui(this, "TourneySlot");
    ui.place("medal", _chest);
    _chest->name = "chest";
    _chest->gotoAndStop(1);
    _chest->touchable = true;
    _chest->on(TouchEvent::TOUCH, this, &TourneySlot::onChestTouch);
}

// The tooltip is kept for the next touch, unless the finger or the pointer has left the chest.
void TourneySlot::onChestTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(_chest);
    // An ended touch hides the tooltip but keeps it, while no touch on the chest at all also
    // disposes of it.
    if (touch && touch->phase != TouchPhase::Ended) {
        showTooltip();
        return;
    }
    hideTooltip();
    if (!touch) {
        if (_tooltip)
            _tooltip->dispose();
        _tooltip = nullptr;
    }
}

void TourneySlot::removeChest() {
    if (_chest)
        _chest->dispose();
    _chest = nullptr;
}

void TourneySlot::showTooltip() {
    // Touch events keep coming while the finger moves, so a tooltip already on display is left as
    // it is.
    if (_rewards.empty() || (_tooltip && _tooltip->parent()))
        return;
    if (!_tooltip)
        _tooltip = make<DailyQuestTooltip>(_rewards);
    Context::layersManager().addChild(_tooltip, LayersManager::TOP_LAYER);
    const Rectangle chest = _chest->boundsIn(nullptr);
    _tooltip->setPosition({chest.right() - TOOLTIP_INSET, chest.y - TOOLTIP_INSET});
    // A tooltip that would cross the right edge goes to the chest's left. With the chest's right
    // edge at 760 and its width 60, x is first 752; a 200 wide tooltip then moves to 752 - 268 =
    // 484.
    if (_tooltip->boundsIn(nullptr).right() > AlignUtil::STAGE_WIDTH) {
        _tooltip->revert();
        _tooltip->x -= _tooltip->width() + chest.width + TOOLTIP_INSET;
    }
}

void TourneySlot::hideTooltip() {
    if (_tooltip)
        _tooltip->removeFromParent();
}

} // namespace lumbrook
