/*
 * Takes a level from its start data to a board in play and clears it away afterwards. show()
 * builds the view if there is none, has the game model start the level and, if the model accepts,
 * waits START_DELAY before filling the start queue. The booster step comes first in that queue and
 * calls executeNext() itself, at once if nothing flies or a pause after the last landing;
 * startBoard() follows. The bars that belong to a single start are added on START_GAME. hide(),
 * disposal and a locale change all end in clearView(), after which the next start builds the view
 * again.
 */
#include "single/view/screens/GameScreen.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/display/Image.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/events/GameEvent.h"
#include "single/events/HelperEvent.h"
#include "single/events/TutorialEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameStartData.h"
#include "single/view/GameApp.h"
#include "single/view/bars/level/HelpersBar.h"
#include "single/view/bars/level/ScoreBar.h"
#include "single/view/bars/level/StarsBar.h"
#include "single/view/bars/level/TargetBar.h"
#include "single/view/bars/level/TasksBar.h"
#include "single/view/bars/player/CashBar.h"
#include "single/view/bars/player/CoinsBar.h"
#include "single/view/bars/player/ExperienceBar.h"
#include "single/view/bars/player/LivesBar.h"
#include "single/view/bars/player/TotalScoreBar.h"
#include "single/view/components/Background.h"
#include "single/view/components/boosters/NeedBoostOffer.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/Game.h"
#include "single/view/panels/settings/SettingsPanel2.h"

namespace lumbrook {

namespace {

constexpr double STRIP_BLEED = 10; // How far the strips reach beyond the stage's edges.
constexpr Point HELPERS_BAR_MARGIN{10, 105};
constexpr double SCORE_BAR_MARGIN = 20;
constexpr double DEFAULT_BOARD_BOTTOM = 220;

constexpr Duration START_DELAY = frames(30);
constexpr int PAUSE_AFTER_BOOSTERS_MILLIS = 700;
constexpr Duration BOOSTER_FLIGHT = seconds(2);
constexpr double BOOSTER_SCALE = 0.8;
constexpr double BOOSTER_ENTRY_MARGIN = 40; // Beyond the right edge, and at most that far below the middle.
constexpr int FIREBALL_COUNT = 3;

Point topOffset() {
    return {0, static_cast<double>(SetupMap::TOP_OFFSET)};
}

Ref<Image> createBoosterIcon(const std::string& booster) {
    const auto icon = make<Image>(ViewBuilder::texture("helpers/" + booster));
    icon->alignPivot();
    icon->setScale(BOOSTER_SCALE);
    icon->glow = GlowFilter{.blur = 2};
    icon->visible = false;
    // An icon crossing the screen must not take touches meant for what lies under it.
    icon->touchable = false;
    icon->x = AlignUtil::STAGE_WIDTH + BOOSTER_ENTRY_MARGIN;
    icon->y = AlignUtil::screenCenter().y + MathUtil::randomNumber(0, BOOSTER_ENTRY_MARGIN);
    return icon;
}

} // namespace

void GameScreen::show(const InitObj& startObj) {
    if (startObj) {
        // Both flags belong to one attempt. They are cleared here and set again by
        // prepareBooster() only if this start brings the booster in question.
        ENABLE_EXTENDED_AIM = false;
        fireballBoosterUsed = false;
    }
    Screen::show(startObj);
    if (!startObj)
        return;
    // A start over a level still on screen keeps the view it finds. This has to come before
    // startGame(), because createChildren() is also what subscribes the screen to START_GAME.
    if (!created)
        createChildren();

    const auto start = startObj.get<GameStartData>();
    changeBackdrop(start.level);
    // A start panel can come up over a running level, as a quest's late answer may bring one: its Play gives that
    // level up, as logging out does, since its board is gone and the model would refuse the new one.
    if (Context::gameModel().started())
        Context::gameModel().endGame(GameModel::END_LOGOUT);
    Context::gameModel().startGame(start.level, start.boosters, start.isQuest);
    if (Context::gameModel().started())
        delayedCall(START_DELAY, {this, &GameScreen::postponeStart});
    else // There is no such level, and an empty screen has no way out.
        delayedCall(START_DELAY, {this, [] { changeScreen(GameApp::MAP_SCREEN); }});
}

void GameScreen::hide() {
    if (_game)
        _game->clear();
    Screen::hide();
    // The next createChildren() subscribes anew, so the handlers of this showing go with its view.
    Context::dispatcher().off(this);
    clearView();
}

void GameScreen::onDispose() {
    clearView();
    Screen::onDispose();
}

// The cases are tested in order. A first run takes its own set, whatever the level. Otherwise the
// common assets are joined by the full set for the level or, while the first-run atlas is in use,
// by a minimal set that depends on the level's backdrop. Without start data the full set is that
// of level 1.
std::vector<std::string> GameScreen::getRequiredAssets(const InitObj& startObj) {
    if (SetupMap::FIRST_RUN)
        return AssetsMap::getFirstRunAssets();
    const int level = startObj ? startObj.get<GameStartData>().level : 1;
    if (!SetupMap::useFirstRunAtlas())
        return AssetsMap::join({AssetsMap::getCommonAssets(), AssetsMap::getGameAssets(level)});
    const std::string backdrop = startObj ? Background::getBackgroundForLevel(level) : "";
    return AssetsMap::join({AssetsMap::getCommonAssets(), AssetsMap::getMinimalGameAssets(backdrop)});
}

std::vector<std::string> GameScreen::getAssetsToUnload() {
    // clearView() leaves _backdrop as it is, so the backdrop to unload is still known once the
    // view is gone.
    return AssetsMap::getGameAssetsToUnload(_backdrop);
}

void GameScreen::changeBackdrop(int level) {
    // A level started over another stays on this screen, which then never hides: the old backdrop goes here.
    const std::string backdrop = Background::getBackgroundForLevel(level);
    // The first level has no old backdrop to remove, and two levels that share one keep it loaded.
    if (!_backdrop.empty() && _backdrop != backdrop)
        Context::assetsManager().removeAssets(AssetsMap::getBackdropAssets(_backdrop));
    _backdrop = backdrop;
}

double GameScreen::getBoardBottom() const {
    // The upper edge of the bottom strip limits the board; the default stands in while there is no
    // view.
    return _uiSupportBottom ? _uiSupportBottom->bounds().top() : DEFAULT_BOARD_BOTTOM;
}

void GameScreen::createChildren() {
    // The backdrop lies under the game, but has to hear "startGame" after it.
    _game = add<Game>();
    _background = addChildAt(make<Background>(), 0);

    const ViewBuilder ui(this, "GameScreen");
    const auto addStrip = [&ui](double height) {
        auto strip = ui.image("uiSupport", "panels/uiSupport");
        strip->setSize(AlignUtil::STAGE_WIDTH + 2 * STRIP_BLEED, height);
        strip->setPosition({-STRIP_BLEED, -STRIP_BLEED});
        return strip;
    };
    // The strip starts STRIP_BLEED above the stage, so that much is added to keep its visible part
    // whole. With a layout height of 60 and a TOP_OFFSET of 20 it is 90 tall, runs from y = -10
    // and ends at 80.
    _uiSupportTop = addStrip(ui.number("uiSupport.height") + STRIP_BLEED + SetupMap::TOP_OFFSET);
    _uiSupportBottom = addStrip(ui.number("uiSupportBottom.height"));
    // Mirrored, the strip extends upwards from its y, which is therefore its lower edge, just
    // beyond the bottom of the stage.
    _uiSupportBottom->scaleY = -1;
    _uiSupportBottom->y = AlignUtil::STAGE_HEIGHT + STRIP_BLEED;

    _helpersBar = add<HelpersBar>();
    _scoreBar = add<ScoreBar>();
    _starsBar = add<StarsBar>();
    createOptionalBars();
    onResize();
    subscribe();
    created = true;
}

// None of these bars is kept in a field, so onResize() does not move them: they stay where the
// layout puts them here. The target bar alone is lowered by TOP_OFFSET.
void GameScreen::createOptionalBars() {
    const ViewBuilder ui(this, "GameScreen");
    if (ENABLE_COINS)
        ui.place("coinsBar", make<CoinsBar>());
    if (ENABLE_CASH)
        ui.place("cashBar", make<CashBar>());
    if (ENABLE_LIVES)
        ui.place("livesBar", make<LivesBar>());
    if (ENABLE_EXPERIENCE)
        ui.place("experienceBar", make<ExperienceBar>());
    if (ENABLE_TOTAL_SCORE)
        ui.place("totalScoreBar", make<TotalScoreBar>());
    if (ENABLE_TARGET)
        ui.place("targetBar", make<TargetBar>())->y += SetupMap::TOP_OFFSET;
}

void GameScreen::subscribe() {
    auto& dispatcher = Context::dispatcher();
    dispatcher.on(GameEvent::START_GAME, this, &GameScreen::onStartGame);
    dispatcher.on(ScreenEvent::RESIZE, this, &GameScreen::onResize);
    dispatcher.on(UserEvent::LOCALE_CHANGE, this, &GameScreen::onLocaleChange);
    for (const auto type : {GameEvent::AIMING_START, GameEvent::AIMING_END}) {
        dispatcher.on(type, this, [this, type] {
            // The panel is looked up when the event comes, since it is missing before the first
            // START_GAME and replaced on later ones. It takes no touches while the player aims.
            if (_settingsPanel)
                _settingsPanel->touchable = type == GameEvent::AIMING_END;
        });
    }
}

void GameScreen::clearView() {
    // Stopped first, so that a pause still running after the boosters cannot start a board whose
    // view is gone.
    _startTimer.stop();
    disposeChildren();
    // Disposing the children does not empty these fields. They are reset one by one because other
    // methods test them for null, as getBoardBottom() does with the bottom strip.
    _game.reset();
    _background.reset();
    _uiSupportTop.reset();
    _uiSupportBottom.reset();
    _helpersBar.reset();
    _scoreBar.reset();
    _starsBar.reset();
    _tasksBar.reset();
    _settingsPanel.reset();
    created = false;
}

// The board's toolbox goes with the board, as when the screen hides.
void GameScreen::onLocaleChange() {
    if (!created)
        return;
    if (_game)
        _game->clear();
    clearView();
}

void GameScreen::onResize() {
    const Point stage = AlignUtil::screenSize();
    // The bar's right edge ends 10 from the right of the stage, while the 105 is measured from the
    // bottom of the stage up to the bar's y.
    _helpersBar->setPosition(stage - HELPERS_BAR_MARGIN - Point{_helpersBar->width(), 0});
    LayoutManager::position(_starsBar, "GameScreen.starsBar", topOffset());
    // Only the height from the layout counts for the stars and score bars. Their x is worked out
    // from the stage and their own width, so a resize keeps the one centred and the other 20 from
    // the right edge.
    _starsBar->x = (stage.x - _starsBar->width()) / 2;
    LayoutManager::position(_scoreBar, "GameScreen.scoreBar", topOffset());
    _scoreBar->x = stage.x - _scoreBar->width() - SCORE_BAR_MARGIN;
    // createChildren() calls this before any START_GAME, when the tasks bar and the settings panel
    // do not exist yet.
    if (_tasksBar)
        LayoutManager::position(_tasksBar, "GameScreen.tasksBar", topOffset());
    if (_settingsPanel)
        _settingsPanel->setPosition({0, stage.y});
}

void GameScreen::onStartGame() {
    _helpersBar->updateHelpers();

    // The tasks bar and the settings panel are made anew for each start, so those of a level
    // started over must go first. The onResize() at the end then places the new ones.
    release(_tasksBar);
    _tasksBar = add<TasksBar>();

    release(_settingsPanel);
    _settingsPanel = SettingsPanel2::addTo(*this);
    if (ENABLE_CURRENT_LEVEL && !Context::gameModel().isQuest)
        _settingsPanel->addCurrentLevelBar();

    onResize();
}

void GameScreen::postponeStart() {
    // Steps left over from an earlier start would otherwise run ahead of the new ones.
    _levelStartQueue.clearActions();
    if (!initObj.get<GameStartData>().boosters.empty())
        _levelStartQueue.pushAction(Action{this, &GameScreen::distributeBoosters});
    _levelStartQueue.pushAction(Action{this, &GameScreen::startBoard});
    _levelStartQueue.executeNext();
}

void GameScreen::distributeBoosters() {
    _queuedBoosters = 0;
    Timeline& flights = timeline(this);
    for (const std::string& booster : initObj.get<GameStartData>().boosters) {
        const auto destination = prepareBooster(booster);
        // An unknown booster must not be counted: it never lands, so the count would not come down
        // to zero and the board would not start.
        if (!destination)
            continue;
        const auto icon = addChild(createBoosterIcon(booster));
        // The name is copied because the icon lands long after this loop has ended.
        const auto land = [this, booster, icon = icon.get()] {
            icon->dispose();
            onBoosterLanded(booster);
        };
        const auto takeOff = [] { Context::soundsManager().playSound("preLevelBooster"); };
        flights.append(AlignUtil::flyPath(icon, *destination,
                                          {.scale = BOOSTER_SCALE,
                                           .onComplete = {icon, land},
                                           .onStart = {this, takeOff},
                                           .duration = BOOSTER_FLIGHT}));
        ++_queuedBoosters;
    }
    // Boosters that fly nowhere leave nothing to wait for.
    if (_queuedBoosters == 0)
        _levelStartQueue.executeNext();
}

/// Notes that a booster is in the attempt and says where it flies to. An unknown one flies nowhere.
std::optional<Point> GameScreen::prepareBooster(const std::string& booster) {
    const Cannon& cannon = *_game->cannon();
    if (booster == HelpersModel::BOMBS) {
        fireballBoosterUsed = true;
        return cannon.origin();
    }
    // The guide works through this flag alone, which is already set while its icon flies; nothing
    // more happens when it lands. The moves bonus and the bombs take effect in onBoosterLanded().
    // Guide and moves bonus share a destination, the cannon's count of moves left.
    if (booster == HelpersModel::GUIDE)
        ENABLE_EXTENDED_AIM = true;
    else if (booster != HelpersModel::MOVES_BONUS)
        return std::nullopt;
    return cannon.movesLeftCenter();
}

void GameScreen::onBoosterLanded(const std::string& booster) {
    if (booster == HelpersModel::MOVES_BONUS)
        Context::dispatcher().dispatch(HelperEvent::ACTIVATE_HELPER, {.helper = booster});
    else if (booster == HelpersModel::BOMBS)
        _game->cannon()->loadSpecial(BubbleTypes::FIREBALL_TYPE, FIREBALL_COUNT, false);

    // Each landing takes one off the count. With two boosters it goes from 2 to 1, where nothing
    // follows, then to 0, which starts the pause before the board.
    if (--_queuedBoosters == 0)
        _startTimer.startOnce(PAUSE_AFTER_BOOSTERS_MILLIS, {this, [this] { _levelStartQueue.executeNext(); }});
}

void GameScreen::startBoard() {
    // The attempt may have ended while the boosters were flying in.
    if (!Context::gameModel().started())
        return;
    // Set before the events below, so that whoever hears GAME_STARTED finds the attempt already in
    // play.
    Context::gameModel().playing = true;
    if (NeedBoostOffer::isDue())
        openPanel(OpenPanelEvent::NEED_BOOST_PANEL);
    Context::dispatcher().dispatch(GameEvent::GAME_STARTED);
    // Goes out last, once the board is in play. Its value is the user model's current level, not
    // the level in the start data.
    Context::dispatcher().dispatch(TutorialEvent::TRIGGER_TUTORIAL,
                                   {.trigger = "gameStarted", .triggerValue = Context::userModel().currentLevel()});
}

} // namespace lumbrook
