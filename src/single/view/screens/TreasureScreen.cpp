/*
 * Drives a treasure quest's map from entry to reward, with _kind and the virtual methods supplying
 * what differs between quests. show builds the map, chest and bars, subscribes, and lays out a
 * node for each level. Once the current quest has passed the last one, a poll waits for isEndDue;
 * startEnd then opens the chest, showRewards brings up the rewards with their button, and claim
 * grants them and leaves. hide takes everything down and resets the flags, so the next show builds
 * from nothing.
 */
#include "single/view/screens/TreasureScreen.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/SoundsMap.h"
#include "single/model/quests/SeededQuestModel.h"
#include "single/model/vos/MapShowData.h"
#include "single/view/GameApp.h"
#include "single/view/bars/player/LivesBar.h"
#include "single/view/bars/player/TimerBar.h"
#include "single/view/components/quests/DailyQuestTooltip.h"
#include "single/view/components/quests/RewardItems.h"
#include "single/view/components/quests/TreasureHuntLevel.h"
#include "single/view/panels/settings/SettingsPanel2.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

// The share of the picture's scale given to the steps and to the layout's points on the map.
constexpr double MOBILE_SCALE = 0.87;
constexpr Duration END_POLL = frames(60);
// The reward display at the end: the rewards in a row, then lifted and dropped into place and grown from the chest; the
// claim button rises from below the stage.
constexpr double REWARD_SPACING = 120;
constexpr double REWARDS_LIFT = -20;
constexpr double REWARDS_DROP = 200;
constexpr double REWARDS_SCALE = 1.2;
constexpr double REWARDS_START_SCALE = 0.5;
constexpr Duration REWARDS_GROWTH = frames(60);
constexpr double CLAIM_BUTTON_SCALE = 0.7;
constexpr double CLAIM_BUTTON_BELOW_STAGE = 100;
constexpr double CLAIM_BUTTON_Y = 100; // From the middle of the stage.
constexpr Duration CLAIM_BUTTON_RISE = frames(40);
constexpr const char* CHEST_OPENING = "chest opening";
constexpr double TOOLTIP_SHIFT = 10;
constexpr double MIRRORED_TOOLTIP_SHIFT = 50;

void playMusic(const char* track, std::initializer_list<const char*> stopping) {
    SoundsMap::startMusic(track);
    for (const char* other : stopping)
        Context::soundsManager().stopSound(other);
}

} // namespace

std::vector<std::string> TreasureScreen::getRequiredAssets(const InitObj&) {
    return getAssetsToUnload();
}

// The offset keeps the quests' pictures apart: the climb's offset is 3, so its map 1 loads the
// assets of number 4, while the hunt's map 1 loads number 1.
std::vector<std::string> TreasureScreen::getAssetsToUnload() {
    return AssetsMap::getTreasureHuntAssets(mapId() + _kind.mapOffset);
}

void TreasureScreen::show(const InitObj& startObj) {
    Screen::show(startObj);
    if (!created)
        build();
    subscribe();
    // Follows build, which makes the container that the steps are added to.
    layOutLevels();
    AutoPopController::showAutoPopElements();
    playMusic(SoundsMap::TREASURE_MUSIC, {SoundsMap::GAME_MUSIC, SoundsMap::FIRE_MUSIC, SoundsMap::MENU_MUSIC});
}

void TreasureScreen::hide() {
    Context::dispatcher().off(this);
    // The rewards hang on the top layer and not under this screen, so disposeChildren would not
    // reach them.
    removeRewards();
    endScope(this);
    disposeChildren();
    _levelEntryPoints.clear();
    _container = nullptr;
    _background = nullptr;
    _closeButton = nullptr;
    _settingsPanel2 = nullptr;
    _livesBar = nullptr;
    _timerBar = nullptr;
    _chestAnimation = nullptr;
    _treasureTooltip = nullptr;
    _isEnding = false;
    _swiping = false;
    created = false;
    Screen::hide();
}

void TreasureScreen::subscribe() {
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &TreasureScreen::placeControls);
}

void TreasureScreen::build() {
    const ViewBuilder ui(this, _kind.layout);
    _mobileScale = MOBILE_SCALE;
    _container = add<Sprite>();
    _container->name = "treasureMap";
    _background = _container->add<Image>(ViewBuilder::texture(fmt::format("bg_{}", mapId() + _kind.mapOffset)));
    // The picture spans the stage's width and, on a screen taller than the picture, its height too, its sides then
    // cut alike: scaled to the width alone the climb's shorter picture would leave a bare strip above it on tall
    // phones.
    if (const double width = _background->width(), height = _background->height(); width > 0 && height > 0) {
        // The larger ratio covers the stage both ways. A picture of 800 by 1000 on a stage of 800
        // by 1200 gets 1.2, becomes 960 wide and starts at x = -80; the map's scale becomes 0.87 *
        // 1.2 = 1.044.
        const double factor = std::max(AlignUtil::STAGE_WIDTH / width, AlignUtil::STAGE_HEIGHT / height);
        _background->setScale(factor);
        _mobileScale *= factor;
        _container->x = (AlignUtil::STAGE_WIDTH - width * factor) / 2;
    }
    // Uses the height after scaling. A picture 2000 high on a stage of 1200 starts at -800 and
    // shows its foot; one that is not anchored below starts at its top.
    _container->y = _kind.isAnchoredBelow ? AlignUtil::STAGE_HEIGHT - _background->height() : 0;
    _container->on(TouchEvent::TOUCH, this, &TreasureScreen::onContainerTouch);

    _closeButton = ui.button("closeButton", "panels/closeButton", {this, &TreasureScreen::leave});
    _settingsPanel2 = SettingsPanel2::addTo(*this);

    _chestAnimation = Context::assetsManager().createAnimationClip("treasureChestOpen", "treasureChestOpen");
    // The clip may be missing, so every later use of the chest is tested and the end of the quest
    // works without it.
    if (_chestAnimation) {
        _chestAnimation->name = "treasureChest";
        _chestAnimation->loop = true;
        _chestAnimation->setSequence("idle");
        // Multiplied by the map's scale, like the steps, so that the chest keeps its spot on the
        // picture.
        _chestAnimation->setPosition(ui.point(fmt::format("treasure{}", mapId())) * _mobileScale);
        _chestAnimation->setScale(_kind.chestScale);
        _chestAnimation->on(TouchEvent::TOUCH, this, &TreasureScreen::onChestTouch);
        _container->addChild(_chestAnimation);
    }

    const Point topOffset{0, static_cast<double>(SetupMap::TOP_OFFSET)};
    _livesBar = addChild(make<LivesBar>());
    _livesBar->setPosition(ui.point("livesBar") + topOffset);
    _timerBar = addChild(make<TimerBar>(_kind.questType));
    _timerBar->setPosition(ui.point("timerBar") + topOffset);
    addChild(_settingsPanel2);
    placeControls();
    created = true;
}

/// The close button keeps its distance from the right edge, and the settings stay in the bottom left corner.
void TreasureScreen::placeControls() {
    const std::string key = fmt::format("{}.closeButton", _kind.layout);
    // Comes first on every call: it sets y anew, so the notch offset added below does not pile up
    // with each resize.
    LayoutManager::apply(_closeButton, key);
    // With a design width of 768 and an entry at x = 700 the distance is 68, which puts the button
    // at 832 on a stage 900 wide.
    const double fromRight = LayoutManager::getDefaultLayoutSize().x - LayoutManager::askPoint(key).x;
    _closeButton->x = AlignUtil::STAGE_WIDTH - fromRight;
    // Like the bars beside it it comes down below a notch, which would otherwise cover the only way back.
    _closeButton->y += SetupMap::TOP_OFFSET;
    _settingsPanel2->setPosition({0, static_cast<double>(AlignUtil::STAGE_HEIGHT)});
}

// Also runs on each progress event, so the old steps are disposed of and the whole row is built
// again from the model.
void TreasureScreen::layOutLevels() {
    for (const auto& node : std::exchange(_levelEntryPoints, {}))
        node->dispose();
    const SeededQuestModel& quest = model();
    const ViewBuilder ui(this, _kind.layout);
    for (int step = 1; step <= static_cast<int>(quest.levels().size()); ++step) {
        // With quest 4 current, steps 1 to 3 are passed, step 4 is active and the rest stay as
        // they were made.
        const auto node = make<TreasureHuntLevel>(step, _kind.questType);
        if (step < quest.currentQuest())
            node->setPassed();
        else if (step == quest.currentQuest())
            node->setActive();
        node->updateMapFriends();
        node->setPosition(ui.point(fmt::format("l{}_{}", mapId(), step)) * _mobileScale);
        node->setScale(_mobileScale);
        _container->addChild(node);
        _levelEntryPoints.push_back(node);
    }
    // A current quest beyond the last means that all steps are done, for example 11 of 10. The
    // pending poll is cancelled first, so repeated layouts never leave two running.
    if (quest.currentQuest() > quest.questsMax()) {
        killDelayedCalls(this, &TreasureScreen::pollEnd);
        delayedCall(END_POLL, {this, &TreasureScreen::pollEnd});
    }
    // The controls stay above the picture.
    for (const Ref<DisplayObject>& control : {Ref<DisplayObject>(_settingsPanel2), _livesBar, _timerBar})
        if (control)
            addChild(control);
}

void TreasureScreen::onContainerTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(_container);
    if (!touch)
        return;
    // Only a fresh press starts a drag; any other phase that is not a move ends it.
    if (touch->phase != TouchPhase::Moved) {
        _swiping = touch->phase == TouchPhase::Began;
        return;
    }
    // Only whole units count: a move of 0.6 shifts nothing.
    const double shift = std::trunc(touch->movement().y);
    if (!_swiping || shift == 0)
        return;
    const double wanted = _container->y + shift;
    // std::clamp needs its lower bound to be no higher than its upper one. A map shorter than the
    // stage would give a positive value, which becomes 0 here and keeps the map still.
    const double lowest = std::min(lowestY(), 0.0);
    // With a lowest of -800, a map at -790 dragged by -30 stops at -800, and the drag is over
    // until the next press.
    _container->y = std::clamp(wanted, lowest, 0.0);
    // Reaching either edge ends the drag.
    _swiping = wanted > lowest && wanted < 0;
}

// The container's y at which the map's bottom edge meets the stage's: -800 for a map 2000 high on
// a stage of 1200.
double TreasureScreen::lowestY() const {
    return _kind.isAnchoredBelow ? AlignUtil::STAGE_HEIGHT - _background->height()
                                 : -(_container->height() - AlignUtil::STAGE_HEIGHT);
}

// Shows the current reward while the chest is pressed. Lifting the finger only detaches the
// tooltip, which the next press uses again; an event with no touch on the chest releases it.
void TreasureScreen::onChestTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(_chestAnimation);
    if (!touch)
        return release(_treasureTooltip);
    if (touch->phase == TouchPhase::Began) {
        if (!_treasureTooltip) {
            _treasureTooltip = make<DailyQuestTooltip>(model().currentReward().reward);
            // Keeps the tooltip from taking touches meant for the chest.
            _treasureTooltip->touchable = false;
            _treasureTooltip->setPosition(
                {_chestAnimation->x + TOOLTIP_SHIFT, _chestAnimation->y - _treasureTooltip->height() / 2});
            // Compared in stage coordinates, since the container may be shifted sideways.
            if (_container->localToGlobal(_treasureTooltip->position()).x + _treasureTooltip->width() >
                AlignUtil::STAGE_WIDTH) {
                _treasureTooltip->revert();
                // Moves it to the chest's other side: for a chest at 600 and a tooltip 200 wide, x
                // goes from 610 to 360.
                _treasureTooltip->x -= _treasureTooltip->width() + MIRRORED_TOOLTIP_SHIFT;
            }
        }
        _container->addChild(_treasureTooltip);
    } else if (touch->phase == TouchPhase::Ended && _treasureTooltip) {
        _treasureTooltip->removeFromParent();
    }
}

// The end of the run.

bool TreasureScreen::isEndDue() const {
    // The ending waits until no panel is open over the map and the quest has stopped being active.
    // A quest may add its own condition.
    return Context::popUpManager().panelsNo() == 0 && !model().isQuestActive();
}

// Asks again every 60 frames until the end is due. The flag stops a poll that a late progress
// event has booked after the ending began.
void TreasureScreen::pollEnd() {
    killDelayedCalls(this, &TreasureScreen::pollEnd);
    if (_isEnding)
        return;
    if (isEndDue())
        startEnd();
    else
        delayedCall(END_POLL, {this, &TreasureScreen::pollEnd});
}

void TreasureScreen::startEnd() {
    _isEnding = true;
    // Kept, so that claim grants the same list that is put on display.
    _rewards = model().currentReward().reward;
    _rewardsContainer = add<Sprite>();
    _rewardsContainer->name = "rewardsContainer";
    _rewardsContainer->setPosition(AlignUtil::screenCenter());
    // Stays hidden while the chest opens; showRewards reveals it.
    _rewardsContainer->visible = false;
    for (std::size_t index = 0; index < _rewards.size(); ++index) {
        const RewardEntry& entry = _rewards[index];
        // The items stand at 0, 120, 240 and so on; showRewards centres the row afterwards.
        _rewardsContainer->add<TreasureHuntRewardItem>(entry.type, entry.name, entry.amount)->x =
            REWARD_SPACING * static_cast<double>(index);
    }
    Context::soundsManager().playSound("questReward");
    // With no clip there is no completion event to wait for.
    if (!_chestAnimation)
        return showRewards();
    _chestAnimation->loop = false;
    // Subscribed before the opening sequence starts, so its completion is not missed.
    _chestAnimation->on(Event::COMPLETE, this, &TreasureScreen::showRewards);
    _chestAnimation->setSequence(CHEST_OPENING);
}

void TreasureScreen::showRewards() {
    // Drops the completion listener and the touch listener together, so the opened chest no longer
    // shows its tooltip.
    if (_chestAnimation)
        _chestAnimation->off(this);
    // The button doubles as the sign that the rewards are already up.
    if (_claimButton)
        return;
    Context::popUpManager().addBackgroundScreen();
    // Remembers that a background was added, so that removeRewards takes away exactly one.
    _isDimming = true;
    const LayersManager& layers = Context::layersManager();
    const Point center = AlignUtil::screenCenter();

    _rewardAnimation = Context::assetsManager().createAnimationClip("treasureWon", "LevelEndings");
    if (_rewardAnimation) {
        _rewardAnimation->name = "treasureWon";
        _rewardAnimation->touchable = false;
        _rewardAnimation->setSequence("idle");
        layers.addChild(_rewardAnimation, LayersManager::TOP_LAYER);
        _rewardAnimation->y += _mobileOffsetY;
        _rewardAnimation->x = center.x - _rewardAnimation->width();
        _rewardsContainer->y = _rewardAnimation->y + _mobileOffsetY;
    }

    _claimButton =
        ViewBuilder(this, "DailyQuestEndPanel")
            .button("okButton", "panels/playButton", {this, &TreasureScreen::claim}, lang("button_claimReward"));
    _claimButton->name = "claimButton";
    _claimButton->setScale(CLAIM_BUTTON_SCALE);
    // Starts below the stage; the tween further down brings it up.
    _claimButton->y = AlignUtil::STAGE_HEIGHT + CLAIM_BUTTON_BELOW_STAGE;
    _claimButton->x = center.x - _claimButton->width() / 2;

    // The pivot goes to the middle of the row, so that it grows around its centre and its position
    // means that centre, however many rewards there are.
    const Rectangle bounds = _rewardsContainer->localBounds();
    _rewardsContainer->pivotX = bounds.center().x;
    _rewardsContainer->pivotY = bounds.center().y;
    // Together the two shifts move the row 180 down.
    _rewardsContainer->y += REWARDS_LIFT;
    _rewardsContainer->y += REWARDS_DROP;
    _rewardsContainer->setScale(REWARDS_SCALE);
    layers.addChild(_claimButton, LayersManager::TOP_LAYER);
    layers.addChild(_rewardsContainer, LayersManager::TOP_LAYER);

    tween(_claimButton, CLAIM_BUTTON_RISE).y(center.y + CLAIM_BUTTON_Y);
    // The chest lies in the scrolled container and the rewards on the top layer, so its position
    // has to be converted. Without a chest the row grows where it stands.
    const Point chest =
        _chestAnimation ? _container->localToGlobal(_chestAnimation->position()) : _rewardsContainer->position();
    // Runs from the given values to the current ones, so the final position and scale must be set
    // before it.
    tweenFrom(_rewardsContainer, REWARDS_GROWTH).position(chest).scale(REWARDS_START_SCALE);
    _rewardsContainer->visible = true;
}

void TreasureScreen::claim() {
    // Lets a quest prepare before the grant; the climb asks for the player's lives here.
    beforeClaim();
    // Spins and unlimited lives reach the player through the server only.
    QuestRewards::claim(_rewards);
    removeRewards();
    leave();
}

// Can be called repeatedly: each pointer and the flag are cleared as they are read, so the call
// from hide after a claim finds nothing left to do.
void TreasureScreen::removeRewards() {
    if (std::exchange(_isDimming, false))
        Context::popUpManager().removeBackgroundScreen();
    for (const Ref<DisplayObject>& shown : {Ref<DisplayObject>(std::exchange(_claimButton, nullptr)),
                                            Ref<DisplayObject>(std::exchange(_rewardsContainer, nullptr)),
                                            Ref<DisplayObject>(std::exchange(_rewardAnimation, nullptr))})
        if (shown)
            shown->dispose();
}

// Handles the quest's own end event: the quest is marked as disabled and the screen left without
// granting a reward.
void TreasureScreen::endQuest() {
    model().manualDisable = true;
    leave();
}

// The common way out for the close button, a claim and the quest's end; it hands the music back to
// the menu before the map is asked for.
void TreasureScreen::leave() {
    playMusic(SoundsMap::MENU_MUSIC, {SoundsMap::GAME_MUSIC, SoundsMap::FIRE_MUSIC, SoundsMap::TREASURE_MUSIC});
    changeScreen(GameApp::MAP_SCREEN, MapShowData{});
}

} // namespace lumbrook
