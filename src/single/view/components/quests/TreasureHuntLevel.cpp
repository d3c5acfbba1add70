/*
 * Draws one step of a treasure map and swaps its face as the step goes from to come, to playable,
 * to won. The plain stone is built once; setActive and setPassed both go through showState, which
 * replaces the button and the number above that stone, while reset fades those two away and leaves
 * it bare. A tap gets as far as openLevel only while the step is active, and there the quest type
 * decides which model turns the step into a level number.
 */
#include "single/view/components/quests/TreasureHuntLevel.h"

#include "core/managers/PopUpManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/ArrayUtil.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/TutorialEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LivesModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/model/vos/FriendVO.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/components/social/MapFriend.h"
#include "single/view/panels/level/LevelStartPanel.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

constexpr const char* LAYOUT = "TreasureLevel";
constexpr Duration FADE = frames(30);
constexpr double FRIEND_SCALE = 2;
constexpr double FRIEND_X = 69;
constexpr double FRIEND_STEP = 3;

} // namespace

TreasureHuntLevel::TreasureHuntLevel(int level, int questType) : level(level), _questType(questType) {}

void TreasureHuntLevel::setUp() {
    Sprite::setUp();
    name = fmt::format("step{}", level);
    const ViewBuilder ui(this, LAYOUT);
    _support = ui.image("inactive", "inactive");
    // Hidden while the first button shows the same texture in its place. From the first showState
    // on it stays visible, so a stone remains when reset takes the face away.
    _support->visible = false;
    _button = ui.button("inactive", "inactive", {});
    _button->name = fmt::format("treasureStep{}", level);
    on(TouchEvent::TOUCH, this, &TreasureHuntLevel::onTouch);
}

void TreasureHuntLevel::showState(const char* texture, const char* textLayout) {
    _isNew = false;
    _support->visible = true;
    clearFace();
    _button = ViewBuilder(this, LAYOUT).button(texture, texture, {});
    _button->name = fmt::format("treasureStep{}", level);
    _txtLevel = ViewBuilder(this, textLayout).label("txtLevel", std::to_string(level));
}

void TreasureHuntLevel::clearFace() {
    release(_button);
    release(_txtLevel);
}

void TreasureHuntLevel::setActive() {
    showState("active", "TreasureLevelActive");
    _isActive = true;
    touchable = true;
}

void TreasureHuntLevel::setPassed() {
    showState("passed", "TreasureLevelPassed");
    _isActive = false;
    touchable = false;
}

void TreasureHuntLevel::reset() {
    touchable = false;
    _isActive = false;
    // Runs once the fade is over, because it removes the very objects that are fading. Steps other
    // than the first stay bare; step 1 gets a new active face, which fades in from alpha 0.
    const Action gone(this, [this] {
        clearFace();
        _isNew = true;
        // A bare step takes touches again, yet a tap on it opens nothing while _isActive is false.
        touchable = true;
        if (level != 1)
            return;
        setActive();
        tweenFrom(_button, FADE).alpha(0);
        tweenFrom(_txtLevel, FADE).alpha(0);
    });
    // The number is made only by showState, so a step that was never active or passed has none to
    // fade.
    if (_txtLevel)
        tween(_txtLevel, FADE).alpha(0);
    if (_button)
        tween(_button, FADE).alpha(0);
    delayedCall(FADE, gone);
}

void TreasureHuntLevel::updateMapFriends() {
    // Emptied before the connection check, so the old avatars go even when the player is no longer
    // connected, and so _friends.size() counts from 0 for the placing below.
    for (const auto& avatar : std::exchange(_friends, {}))
        avatar->dispose();
    if (!Context::isFBConnected())
        return;
    // Shuffled before the cut: with room for one avatar, a step with several friends can show a
    // different one after each update.
    auto friends = ArrayUtil::shuffle(Context::friendsModel().getTresaureHuntFriendsProvider(level));
    if (friends.size() > MAX_LEVEL_FRIENDS)
        friends.resize(MAX_LEVEL_FRIENDS);
    const Rectangle bounds = localBounds();
    for (const auto& who : friends) {
        const auto avatar = add<MapFriend>(who, false);
        avatar->setScale(FRIEND_SCALE);
        // A step to come has its avatar centred. On the others the first stands 69 units from the
        // left edge and a second would stand at 72, so that they overlap like a fan.
        const double x = _isNew ? bounds.center().x - avatar->width() / 2
                                : bounds.left() + FRIEND_X + FRIEND_STEP * static_cast<double>(_friends.size());
        avatar->targetPos = {x, bounds.top() - avatar->height()};
        avatar->setPosition(avatar->targetPos);
        _friends.push_back(avatar);
    }
}

void TreasureHuntLevel::onTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(this);
    if (!touch)
        return;
    // Fed with each touch on the step before the phase is tested, so that wasDrag can judge the
    // whole gesture and not just its end.
    _tap.follow(*touch);
    // A drag that scrolls the picture and ends on the step is no tap: it would open a level the player never chose.
    if (touch->phase == TouchPhase::Ended && _isActive && !_tap.wasDrag())
        openLevel();
}

void TreasureHuntLevel::openLevel() {
    const bool isClimb = _questType == GameModel::QUEST_TREASURE_CLIMB;
    const int levelNo = isClimb ? Context::treasureClimbModel().getQuestLevel(level)
                                : Context::treasureHuntModel().getQuestLevel(level);
    const LevelStartData start{.levelNo = levelNo, .isQuest = true, .questType = _questType};
    // The alert gets the same start data as the panel would. A start panel that is already open is
    // left alone, so a second tap does not stack another on it.
    if (Context::livesModel().fullLives() == 0)
        openAlert(OpenAlertEvent::NO_LIVES_ALERT, start);
    else if (!Context::popUpManager().hasPanel<LevelStartPanel>())
        openPanel(OpenPanelEvent::LEVEL_START_PANEL, start);
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
}

} // namespace lumbrook
