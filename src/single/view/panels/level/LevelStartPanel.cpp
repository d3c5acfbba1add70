/*
 * Builds the level's heading, goals and booster picker, then turns a press on play into a change
 * to the game screen. The start data is kept in _start, which later steps read. A press on play
 * either asks the server for a helper mode first or goes straight on; both ways end in close()
 * with startLevel as its callback, and startLevel still needs the booster picker. The quest state
 * in GameModel is shared with the rest of the game, so it is set on opening and set again on
 * starting or cancelling.
 */
#include "single/view/panels/level/LevelStartPanel.h"

#include "core/events/PanelEvent.h"
#include "core/managers/PopUpManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/events/TutorialEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameStartData.h"
#include "single/view/GameApp.h"
#include "single/view/game/RigUtils.h"
#include "single/view/panels/level/BoostersSelector.h"
#include "single/view/panels/level/Tasks.h"

#include <algorithm>

namespace lumbrook {

namespace {

// With a support 500 wide the limit is 470: a strip of 480 is shrunk to fit, one of 460 is just
// centred.
constexpr double GOALS_SHARE = 0.94; // Of their support, at most.
constexpr std::int64_t CLOSE_OTHERS_MILLIS = 1;

// Gives null when no open panel has that id. It returns a reference to the panel itself, so
// callers hold no iterator into the list that a close could change.
Ref<Panel> findPanel(OpenPanelEvent::Type id) {
    const auto& panels = Context::popUpManager().panels();
    const auto found = std::ranges::find(panels, id.name, &Panel::id);
    return found == panels.end() ? nullptr : *found;
}

/// The daily quest's panels open this one on top of themselves.
void closeOtherPanels() {
    for (const auto id : {OpenPanelEvent::DAILY_QUEST_END_PANEL, OpenPanelEvent::DAILY_QUEST_PANEL}) {
        if (const auto panel = findPanel(id))
            panel->close();
    }
}

// A questType left in the data of an ordinary level is ignored: with isQuest false and questType
// 2, the model gets 0.
void announceQuest(const LevelStartData& start) {
    Context::gameModel().isQuest = start.isQuest;
    Context::gameModel().questType = start.isQuest ? start.questType : 0;
}

} // namespace

void LevelStartPanel::createChildren() {
    // A bare number fills the level and leaves the other members at their defaults; anything else
    // must be a LevelStartData.
    const int* bareLevel = initObj.find<int>();
    _start = bareLevel ? LevelStartData{*bareLevel} : initObj.get<LevelStartData>();
    // Comes before the goals and the booster picker are made, so that both are built on models
    // already reset for this attempt.
    prepareAttempt();

    const Heading heading{.levelNo = _start.levelNo,
                          .isQuest = _start.isQuest,
                          .questType = _start.questType,
                          .titleKey = "panel_levelStart_level",
                          .pictureMood = "Start",
                          .stars = Context::userModel().getLevelStars(_start.levelNo)};
    const auto ui = createHeading("LevelStartPanel", heading, {this, &LevelStartPanel::onCancel});
    _playButton = ui.button("playButton", "panels/playButton", {this, &LevelStartPanel::onPlay}, lang("button_play"));
    const auto tasksSupport = ui.image("tasksSupport", "panels/tasksSupport");
    const auto tasks = add<Tasks>(_start.levelNo);
    tasks->name = "tasksGroup";
    tasks->setPosition(ui.point("tasksGroup"));
    // Goals too wide for their support shrink into it rather than run over its edges.
    if (tasks->width() > tasksSupport->width() * GOALS_SHARE)
        AlignUtil::fit(tasksSupport, tasks, true, GOALS_SHARE);
    else
        AlignUtil::align(tasksSupport, tasks, "alignCenter");
    _boosters = ui.place("boosters", make<BoostersSelector>(_start.levelNo));

    on(PanelEvent::ON_OPEN_TRANSITION_COMPLETE, this, &LevelStartPanel::onTransitionComplete);
    Context::tutorialsModel().registerOrigin("levelStartPanel", this);
    announceContentReady();

    // The limit itself is included. Level 7, if within it, reports "clickLevel7".
    if (_start.levelNo <= SetupMap::MAX_FUNNEL_LEVEL)
        FunnelController::funnel("clickLevel" + std::to_string(_start.levelNo));
    // The booster counters of the coming attempt start here.
    Context::helpersModel().setHelperUsed(false);
    Context::helpersModel().setHelpersUsed(0);
    announceQuest(_start);
    addHardTag(heading);
    // Put off by a moment so that a quest panel that is opening this one is not closed in the
    // middle of its own call.
    _closeOthersTimer.startOnce(CLOSE_OTHERS_MILLIS, {this, &closeOtherPanels});
}

void LevelStartPanel::prepareAttempt() {
    HelpersModel& helpers = Context::helpersModel();
    helpers.restoreAllCosts();
    Context::levelsModel().createRandomColorsMap(_start.levelNo);
}

// A second call while closing does nothing, so the callback is not run again. Touches are cut off
// before the callback, which may already change the screen.
void LevelStartPanel::close(Action onClose) {
    if (isClosing())
        return;
    touchable = false;
    onClose();
    Panel::close();
}

// Waits for the opening to end before it triggers the tutorial, and skips quests and levels
// already finished.
void LevelStartPanel::onTransitionComplete() {
    if (!_start.isQuest && !Context::userModel().hasFinishedLevel(_start.levelNo))
        Context::dispatcher().dispatch(TutorialEvent::TRIGGER_TUTORIAL,
                                       {.trigger = "levelStartPanel", .triggerValue = _start.levelNo});
}

void LevelStartPanel::onPlay() {
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL, {.closeImmidiately = true});
    // Forgets the answer of an earlier attempt. If the server is not asked or gives no usable
    // answer, this value stays.
    RigUtils::API_RIG_MODE = RigUtils::API_NOT_ASKED;
    // Only a negative balance stops the start; 0 coins pass. The check stands before the button is
    // disabled, so the player can press again after the alert.
    if (Context::userModel().coins() < 0) {
        openAlert(OpenAlertEvent::NO_CURRENCY_ALERT, UserModel::COINS_CURRENCY);
        return;
    }

    // Keeps a second press from sending another request while the answer is on its way.
    _playButton->setEnabled(false);
    if (Context::config()["RIG_API_CHECK"].toNumber() == 1)
        Context::callsMap().checkHelperMode(_start.levelNo, {this, &LevelStartPanel::onHelperResponse},
                                            {this, &LevelStartPanel::onHelperResponseFail});
    else
        onHelperResponseFail();
}

void LevelStartPanel::onHelperResponseFail() {
    close({this, &LevelStartPanel::startLevel});
}

void LevelStartPanel::onHelperResponse(const Value& answer) {
    // The player may have cancelled while the request was running; a late answer must not start
    // the level.
    if (isClosing())
        return;
    // The answer may come as a boolean or as a number. Any other value leaves the mode as onPlay
    // set it, and the level starts all the same.
    if (answer == true || answer == 1)
        RigUtils::API_RIG_MODE = RigUtils::API_EASY;
    else if (answer == false || answer == 0)
        RigUtils::API_RIG_MODE = RigUtils::API_NORMAL;
    close({this, &LevelStartPanel::startLevel});
}

void LevelStartPanel::startLevel() {
    if (_start.isQuest)
        announceQuest(_start);
    else
        Context::gameModel().questType = 0;
    GameStartData game{.level = _start.levelNo, .isQuest = _start.isQuest};
    // A booster that can neither be counted off the stock nor bought stays behind: sent anyway, it would be played
    // without being paid for.
    for (const std::string& booster : _boosters->selectedBoosters()) {
        if (Context::helpersModel().useHelper(booster, false, true))
            game.boosters.push_back(booster);
    }
    Context::gameModel().currentLevel = _start.levelNo;
    changeScreen(GameApp::GAME_SCREEN, game);
}

void LevelStartPanel::onCancel() {
    const bool isDailyQuest = _start.isQuest && _start.questType == GameModel::QUEST_DAILY;
    // The timer set in createChildren has usually closed the daily quest panel by now, so
    // cancelling brings it back. If it is still open, a second one is not opened.
    if (isDailyQuest && !findPanel(OpenPanelEvent::DAILY_QUEST_PANEL))
        openPanel(OpenPanelEvent::DAILY_QUEST_PANEL);
    announceQuest({});
    close();
}

} // namespace lumbrook
