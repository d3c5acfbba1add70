#include "single/view/game/Game.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/events/GameEvent.h"
#include "single/events/HelperEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/model/LevelsModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/Frame.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/RigUtils.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/game/systems/ShootSystem.h"
#include "single/view/panels/tutorial/TutorialPanel.h"

namespace lumbrook {

namespace {

constexpr double CANNON_SHIFT = -5;
constexpr Point ABOVE_POT{0, -50};       // Keeps the points clear of the price on the pot.
constexpr double USUAL_SHAPE = 16.0 / 9; // Of the phone screen that the layout is made for.

} // namespace

void Game::setUp() {
    Sprite::setUp();
    EventDispatcher& dispatcher = Context::dispatcher();
    dispatcher.on(GameEvent::START_GAME, this, &Game::onStartGame);
    dispatcher.on(GameEvent::PAUSE_GAME, this, &Game::onPauseGame);
    dispatcher.on(GameEvent::RESUME_GAME, this, &Game::onResumeGame);
    dispatcher.on(ScoreEvent::SCORE_UPDATE, this, &Game::onScoreUpdate);
    dispatcher.on(ScreenEvent::RESIZE, this, &Game::onResize);
    dispatcher.on(HelperEvent::HELPER_USED, this, &Game::closeHelperPanel);
}

void Game::onDispose() {
    clear();
    Sprite::onDispose();
}

void Game::clear() {
    closeHelperPanel();
    // The board goes first, so that nothing that follows it counts for anything.
    release(_board);
    release(_cannon);
    disposeChildren();
}

void Game::showHelperPanel(const TutorialVO& hint) {
    closeHelperPanel();
    _helperPanel = Context::popUpManager().createPanel<TutorialPanel>({
        .id = std::string(OpenPanelEvent::TUTORIAL_PANEL.name),
        .transition = PopUpManager::PANEL_FADE,
        .initObj = hint,
        .centerOnScreen = false,
        .fitToScreen = false,
    });
}

void Game::closeHelperPanel() {
    if (const Ref<TutorialPanel> panel = std::exchange(_helperPanel, nullptr))
        panel->close();
}

void Game::onStartGame(const GameEvent& event) {
    clear();
    _board = add<Board>(Context::levelsModel().getLevel(event.level));
    const auto frame = make<Frame>();
    _cannon = add<Cannon>(*_board, frame);
    addChild(frame);
    onResize();
    _board->setBoardPosition();
    _board->utils().reset();
    RigUtils::instance()->init();
    RigUtils::instance()->checkProgress();
}

void Game::onResize() {
    if (!_board)
        return;
    Rectangle& space = _board->boardSpace;
    space = LayoutManager::askRectangle("GameScreen.boardSpace");
    space.x = roundHalfUp((AlignUtil::STAGE_WIDTH - space.width) / 2);
    space.y = LayoutManager::askRectangle("GameScreen.uiSupport").bottom() + SetupMap::TOP_OFFSET;
    // The launcher and the pots stand on the bottom bar: the extra height of a tall screen goes to the open field
    // between them and the bubbles, and a shorter one (a tablet's) takes it from there.
    space.height += lowering();
    SetupMap::BOARD_OFFSET = space.position();

    Board::BOARD_POSITION =
        space.position() + Point{Bubble::BUBBLE_WALL_COLLISION_OFFSET, Bubble::BUBBLE_WALL_COLLISION_OFFSET};
    _board->x = Board::BOARD_POSITION.x + _board->pivotX;
    _board->boardPosition = 0;
    _board->setBoardPosition(true);
    _cannon->setPosition(LayoutManager::askPoint("GameScreen.cannon") + Point{CANNON_SHIFT, lowering()});
    _cannon->onResize();
}

double Game::lowering() {
    const int usualHeight = static_cast<int>(SetupMap::STAGE_WIDTH_WEB * USUAL_SHAPE);
    return AlignUtil::STAGE_HEIGHT - usualHeight;
}

void Game::onPauseGame(const GameEvent& event) {
    if (!_board)
        return;
    ShootSystem::instance()->setDisabled(true);
    if (event.lockBoard)
        InputSystem::instance()->disabled = true;
}

void Game::onResumeGame() {
    // A pop-up may close before the level is in play, in the middle of a turn, or after the goals are done.
    if (!_board || !_board->playing())
        return;
    ShootSystem& shooting = *ShootSystem::instance();
    shooting.setDisabled(false);
    InputSystem::instance()->disabled = shooting.activeBubble() || shooting.locked;
}

void Game::onScoreUpdate(const ScoreEvent& event) {
    if (event.pos && (event.isPot || event.isCatch))
        GameEffects::floatText(langDigits(event.score), *event.pos + (event.isPot ? ABOVE_POT : Point()), event.color);
}

} // namespace lumbrook
