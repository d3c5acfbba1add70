/*
 * Builds one level's node on the map and keeps it in step with the player's progress. initialize()
 * runs updateLevelStars(), which remakes the stars, adds or removes the bubble and lets
 * createButton() build the button that the avatars are placed against. A press passes the drag
 * check, the map lock and the lives before the start panel opens. Between showLevelFix() and
 * fixLevel() the flag levelToFix keeps the bubble from being disposed of. The player's avatar
 * shares the space beside the button with friends and chest, so changes there call placeMyself().
 */
#include "single/view/components/map/MapLevel3.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/TutorialEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/model/vos/LevelStartData.h"
#include "single/model/vos/QuestIntroData.h"
#include "single/view/components/map/MapSideButtons.h"
#include "single/view/components/quests/DailyQuestTooltip.h"
#include "single/view/components/social/MapFriend.h"

#include <ranges>

namespace lumbrook {

namespace {

constexpr const char* LAYOUT = "MapLevel";
// The zone id modulo this picks the button's picture: zone 32 gets levelPlaceholder32, zone 33
// starts again at levelPlaceholder0.
constexpr int SKINS = 33;
constexpr int STAR_SLOTS = 3;
constexpr int WINS_BEFORE_AVATARS = 2;
constexpr double FRIENDS_STEP = 3;

constexpr double NARROW_STAGE_RATIO = 0.75;
constexpr int LAST_LOW_ROW = 5;

constexpr double HIGHLIGHT_FPS = 24;
constexpr int HIGHLIGHT_LAST_START_FRAME = 20;
constexpr double GOO_SCALE = 1.6;
constexpr double ARROW_RISE = 30;

/// When and from how far off a star springs into its slot.
struct StarPop {
    Duration delay;
    Point from;
};
// The offsets are added to the slot's own place: the first star comes from the lower right, the
// second from straight below, the third from the lower left. A flight lasts 30 frames, so the
// second sets off at 35 while the first still moves until 50.
constexpr StarPop STAR_POPS[STAR_SLOTS] = {{frames(20), {20, 30}}, {frames(35), {0, 30}}, {frames(50), {-20, 30}}};
constexpr Duration STAR_POP_DURATION = frames(30);

constexpr Point CHEST_POSITION{130, 130};
constexpr double CHEST_FPS = 36;
constexpr double TOOLTIP_SHIFT = 30;
constexpr double MIRRORED_TOOLTIP_SHIFT = 50;

bool hasAvatars() {
    return Context::userModel().maxCompletedLevel() >= WINS_BEFORE_AVATARS;
}

bool isStartPanelOpen() {
    return std::ranges::any_of(Context::popUpManager().panels(), [](const Ref<Panel>& panel) {
        return panel->id == OpenPanelEvent::LEVEL_START_PANEL.name;
    });
}

// The slot's place is read when the delay is over. It is the end of the flight, which starts from
// there plus the offset.
void popStar(DisplayObject* star, const StarPop& pop) {
    delayedCall(pop.delay,
                {star, [star, pop] {
                     star->alpha = 1;
                     tweenFrom(star, STAR_POP_DURATION).position(star->position() + pop.from).ease(ease::ELASTIC_OUT);
                 }});
}

// The list is emptied before its objects are disposed of, so the member does not hold objects that
// are already gone.
void disposeAll(std::vector<Ref<DisplayObject>>& objects) {
    for (const auto& object : std::exchange(objects, {}))
        object->dispose();
}

} // namespace

// At a ratio of 0.8 rows up to 5 are low; at 0.7 row 6 is low as well.
bool MapLevel3::isLowRow(int row) {
    return row <= LAST_LOW_ROW + (AlignUtil::screenRatio() < NARROW_STAGE_RATIO ? 1 : 0);
}

int MapLevel3::levelNo() const {
    return levelVO->number;
}

// A new button is visible, so a level without stars gets its highlight here, also where the map then hides it.
void MapLevel3::initialize(int /*index*/) {
    updateLevelStars();
}

void MapLevel3::isActiveLevel(bool isActive) {
    if (!_button)
        return;
    _button->setEnabled(isActive);
    if (isActive) {
        _button->colorFilter.reset();
        _button->glow.reset();
    }
}

// buildingMark must still be 0 or -1, since the button that initialize() builds is used without a
// check. The goo can go only afterwards, as initialize() may have added it.
void MapLevel3::initializeForChest(int chestId, std::vector<RewardEntry> chestReward) {
    initialize();
    release(_gooTrail);
    _button->touchable = false;
    // A picture of a level: its bubble stands still at the start of its idle run.
    if (_highlight)
        _highlight->setSequence("idle", false);
    addChest(chestId, false, std::move(chestReward));
}

// The tooltip is a child of the stage and not of this sprite, so it has to be released separately.
void MapLevel3::onDispose() {
    release(_chestTooltip);
    Sprite::onDispose();
}

void MapLevel3::createButton() {
    release(_button);
    release(_txtLevel);
    const ViewBuilder ui(this, LAYOUT);
    const int skin = Context::levelsModel().getZoneId(levelNo()) % SKINS;
    _button = addChild(Button::createButton(ViewBuilder::texture(fmt::format("level/levelPlaceholder{}", skin)),
                                            {this, &MapLevel3::onPress}));
    _button->name = fmt::format("level{}", levelNo());
    _button->disabledEffect.reset(); // Pressed and hovered as any button, but never greyed.
    _button->rawTouch = {this, [this](const TouchEvent& event, Button&) { _tap.follow(event.touch); }};
    _button->alignPivot(0.5, 0);
    _button->x = ui.rectangle("star2").center().x;
    LayoutManager::position(_button, ui.key("levelButton.levelButton"));
    _txtLevel = ui.label("txtLevel", std::to_string(levelNo()));
    // Stars and bubble may be there already, so the button goes to the back. The goo then goes
    // behind the button, and the player's avatar, added again, comes to the front.
    setChildIndex(_button, 0);
    if (_gooTrail)
        setChildIndex(_gooTrail, 0);
    if (_myself)
        addChild(_myself);
}

void MapLevel3::onPress() {
    // A drag of the map that began on the button carries the button along under the finger: it is no press.
    if (_tap.wasDrag())
        return;
    const LockVO* lock = Context::profileModel().getMapLock();
    // With a lock at level 20 and 15 as the highest level completed, 20 and above lead to the
    // unlock panel while 19 passes. Once 20 is completed the lock no longer counts.
    if (lock && levelNo() >= lock->levelNo && Context::userModel().maxCompletedLevel() < lock->levelNo) {
        if (requireOnline())
            openPanel(OpenPanelEvent::UNLOCK_PANEL, *lock);
        return;
    }
    const LevelStartData start{.levelNo = levelNo()};
    if (Context::livesModel().fullLives() <= 0)
        openAlert(OpenAlertEvent::NO_LIVES_ALERT, start);
    else if (!isStartPanelOpen())
        openPanel(OpenPanelEvent::LEVEL_START_PANEL, start);
    // Reached after the alert as well as after the panel, but not from a drag or a locked level.
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
}

// Makes the stars anew at each call. With 2 won there are three empty stars, the first two hidden
// under full ones; with none won there are no stars at all.
void MapLevel3::updateLevelStars() {
    const int won = Context::userModel().getLevelStars(levelNo());
    disposeAll(_emptyStars);
    disposeAll(_fullStars);
    const ViewBuilder ui(this, LAYOUT);
    for (int slot = 1; won > 0 && slot <= STAR_SLOTS; ++slot) {
        _emptyStars.push_back(ui.decoration(fmt::format("star{}", slot), "level/emptyLevelStar"));
        _emptyStars.back()->name = fmt::format("emptyStar{}", slot);
    }
    // A full star covers the empty one of its slot, which stays hidden under it.
    for (int slot = 1; slot <= std::min(won, STAR_SLOTS); ++slot) {
        _fullStars.push_back(ui.decoration(fmt::format("star{}", slot), "level/fullLevelStar"));
        _emptyStars[slot - 1]->visible = false;
    }
    if (won > 0) {
        disposeHighlight();
    } else if (visible) {
        disposeHighlight();
        addHighlight(true);
    }
    // A level with stars keeps its mark and gets a new button at each update. One without goes
    // from 0 to 1 and keeps its button from then on, also after it is won.
    if (buildingMark == 0 || buildingMark == -1) {
        createButton();
        if (won == 0)
            buildingMark = 1;
    }
}

void MapLevel3::addHighlight(bool addGoo) {
    const ViewBuilder ui(this, LAYOUT);
    _highlight = ui.clip("highlight", "levelBubble", "Level");
    if (_highlight) {
        _highlight->setFps(HIGHLIGHT_FPS);
        // Neighbours would otherwise pulse in step.
        _highlight->setSequence("idle", false);
        _highlight->seekAndPlay(MathUtil::randomInt(1, HIGHLIGHT_LAST_START_FRAME));
    }
    // The new bubble would cover the number and the avatar; adding them again lifts both above it.
    addChild(_txtLevel);
    addChild(_myself);
    if (levelVO->hard) {
        _hardTag = add<Sprite>();
        ui.into(_hardTag).decoration("hardTag", "level/hardTag");
        ui.into(_hardTag).label("txtHardTag", lang("hard"));
    }
    if (addGoo && !isLowRow(row))
        addGooTrail();
}

void MapLevel3::addGooTrail() {
    // One trail leans to the right, one is upright and one leans to the left: each towards the barricade.
    const int lean = std::clamp(levelVO->mapPos / 2 * 2, 0, 4);
    // Integer division rounds down to an even number and the clamp caps it: 1 gives gooTrail0, 3
    // gives gooTrail2, 7 gives gooTrail4.
    const std::string element = fmt::format("gooTrail{}", lean);
    _gooTrail = ViewBuilder(this, LAYOUT).decoration(element, "level/" + element);
    AlignUtil::pivotSet(_gooTrail, {_gooTrail->width() / 2, _gooTrail->height()});
    _gooTrail->setScale(GOO_SCALE);
    setChildIndex(_gooTrail, 0);
}

// The marks vanish at once, while the bubble stays for its burst and is then handed to
// disposeHighlight(). levelToFix must be false by then, or the bubble would remain.
void MapLevel3::removeHighlight() {
    removeHighlightMarks();
    AssetsManager::playAnimationClipSequence(_highlight, "burst", {this, &MapLevel3::disposeHighlight},
                                             {.fps = HIGHLIGHT_FPS});
}

void MapLevel3::disposeHighlight() {
    if (levelToFix)
        return;
    removeHighlightMarks();
    release(_highlight);
}

void MapLevel3::removeHighlightMarks() {
    release(_arrow);
    release(_hardTag);
    release(_gooTrail);
}

// The old arrow is released before the check, so a call on a finished level takes the hint away.
void MapLevel3::showArrowHint() {
    release(_arrow);
    if (Context::userModel().hasFinishedLevel(levelNo()))
        return;
    _arrow = add<Image>(ViewBuilder::texture("level/arrow"));
    _arrow->name = "arrow";
    _arrow->touchable = false;
    _arrow->y = -ARROW_RISE;
    AlignUtil::center(_txtLevel, _arrow);
    tween(_arrow, seconds(0.5)).y(_arrow->y - ARROW_RISE).repeat(Animation::FOREVER).yoyo();
}

void MapLevel3::updateMapFriends() {
    if (!hasAvatars() || !Context::levelsModel().isAllowedLevel(levelNo()))
        return;
    disposeAll(_friends);
    if (!Context::isFBConnected())
        return;
    for (const auto& friendVO :
         ArrayUtil::shuffle(Context::friendsModel().getLevelFriends(levelNo())) | std::views::take(MAX_LEVEL_FRIENDS)) {
        const auto avatar = add<MapFriend>(friendVO);
        // The list's size before the push gives the step, 0 for the first avatar. Half of the
        // avatar rises above the level's top edge.
        avatar->targetPos = {_button->width() - 1 + FRIENDS_STEP * std::ssize(_friends), -avatar->height() / 2};
        avatar->setPosition(avatar->targetPos);
        _friends.push_back(avatar);
    }
    // The avatar reaches into the row above, where the next button would cover it.
    if (!_friends.empty() && parent())
        parent()->addChild(ref(this));
    placeMyself();
}

void MapLevel3::showMyself() {
    if (!hasAvatars() || !_button)
        return;
    hideMyself();
    _myself = add<MapFriend>(Context::friendsModel().myself(), false);
    _myself->name = "myself";
    _myself->touchable = false;
    placeMyself();
}

void MapLevel3::placeMyself() {
    if (!_myself)
        return;
    _myself->x = -_myself->width();
    AlignUtil::middle(_button, _myself);
    // Beside a level at the map's left edge the column of feature buttons would hide the avatar: it stands on the
    // button's other side then, beyond the friends and the chest there.
    if (localToGlobal(_myself->position()).x >= MapSideButtons::columnRight())
        return;
    // Takes the furthest right edge found on this side. With a button 91 wide, a friend at 90 and
    // 40 wide moves the start from 90 to 130, and a chest ending at 200 moves it to 200.
    _myself->x = _button->width() - 1;
    for (const auto& avatar : _friends)
        _myself->x = std::max(_myself->x, avatar->x + avatar->width());
    if (chest)
        _myself->x = std::max(_myself->x, chest->boundsIn(this).right());
}

void MapLevel3::hideMyself() {
    if (_myself)
        completeTweensOf(_myself);
    release(_myself);
}

// Both limits count as inside: with 800 and -100 a level at 800 is shown and one at 801 is hidden.
// `touchable` is written only when the visibility changes.
void MapLevel3::isInBounds() {
    const double stageY = localToGlobal({}).y;
    const bool isShown = isAvailable && stageY <= BOUNDS.x && stageY >= BOUNDS.y;
    if (visible != isShown)
        visible = touchable = isShown;
}

// The old bubble goes before the flag is set, because disposeHighlight() does nothing afterwards.
// On a second call the bubble already there is kept.
void MapLevel3::showLevelFix() {
    disposeHighlight();
    levelToFix = true;
    if (!_highlight)
        addHighlight(false);
    for (const auto& stars : {_fullStars, _emptyStars})
        for (const auto& star : stars)
            star->alpha = 0;
}

void MapLevel3::fixLevel() {
    if (isDisposed())
        return;
    // Cleared before the burst, whose end calls disposeHighlight().
    levelToFix = false;
    removeHighlight();
    // Index and slot agree in both lists, so with 2 stars won the empty third one still springs in
    // at its own turn, after 50 frames.
    for (const auto& stars : {_fullStars, _emptyStars})
        for (std::size_t slot = 0; slot < stars.size(); ++slot)
            popStar(stars[slot].get(), STAR_POPS[slot]);
}

void MapLevel3::addChest(int id, bool showChest, std::vector<RewardEntry> chestReward) {
    removeChest();
    _chestReward = std::move(chestReward);
    chest = addChild(Context::assetsManager().createAnimationClip(fmt::format("chest_{}_drop", id), "Level"));
    if (!chest)
        return;
    chest->name = fmt::format("chest{}", id);
    chest->setPosition(CHEST_POSITION);
    chest->setFps(CHEST_FPS);
    chest->visible = showChest || Context::chestsModel().introDisplayed();
    // Relies on the visibility set just before: a chest on show stands at frame 1, a waiting one
    // at frame 2.
    chest->gotoAndStop(chest->visible ? 1 : 2);
    chest->on(TouchEvent::TOUCH, this, &MapLevel3::onChestTouch);
    placeMyself();
}

void MapLevel3::dropChest() {
    if (!chest || isDisposed())
        return;
    chest->setSequence("drop");
    chest->visible = true;
    Context::soundsManager().playSound("chestDrop");
}

void MapLevel3::removeChest() {
    release(_chestTooltip);
    release(chest);
}

// A chest without rewards ignores touches. When the touch is no longer on the chest the tooltip is
// released and has to be made again; at the end of a touch it is just taken off the stage.
void MapLevel3::onChestTouch(const TouchEvent& event) {
    if (_chestReward.empty())
        return;
    const Touch* touch = event.touchOn(chest);
    if (!touch)
        return release(_chestTooltip);
    _tap.follow(*touch);
    if (touch->phase == TouchPhase::Began) {
        showChestTooltip();
    } else if (touch->phase == TouchPhase::Ended) {
        // Kept for the next touch.
        if (_chestTooltip)
            _chestTooltip->removeFromParent();
        if (!_tap.wasDrag())
            openPanel(OpenPanelEvent::QUEST_INTRO_PANEL, QuestIntroData{.questType = GameModel::QUEST_TREASURE_CHESTS});
    }
}

/// Made at the first touch, and shown again by the chest at the next ones.
void MapLevel3::showChestTooltip() {
    if (!_chestTooltip) {
        _chestTooltip = make<DailyQuestTooltip>(_chestReward);
        _chestTooltip->touchable = false;
    }
    _chestTooltip->setPosition(localToGlobal(chest->position() + Point{TOOLTIP_SHIFT, -_chestTooltip->height()}));
    if (_chestTooltip->x + _chestTooltip->width() > AlignUtil::STAGE_WIDTH) {
        _chestTooltip->revert();
        // A tooltip 200 wide at x 700 moves to 450 and ends at 650, which is 20 left of the
        // chest's origin at 670.
        _chestTooltip->x -= _chestTooltip->width() + MIRRORED_TOOLTIP_SHIFT;
    }
    Context::stage().addChild(_chestTooltip);
}

} // namespace lumbrook
