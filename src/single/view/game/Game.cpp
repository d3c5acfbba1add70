#include "single/view/game/Game.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Quad.h"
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
    release(_frame);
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
    _frame = make<Frame>();
    _cannon = add<Cannon>(*_board, _frame);
    addChild(_frame);
    onResize();
    _board->setBoardPosition();
    _board->utils().reset();
    RigUtils::instance()->init();
    RigUtils::instance()->checkProgress();
}

void Game::onResize() {
    const Rectangle rect = LayoutManager::askRectangle("GameScreen.boardSpace");
    if (_frame)
        AlignUtil::centerBottom(rect, _frame);
    if (_board)
        layOutBoard(rect);
    if (_cannon && _frame) {
        const Point point = LayoutManager::askPoint("GameScreen.cannon");
        // The launcher stands on the bottom bar, which a tall screen has lower and a tablet higher.
        AlignUtil::position(_cannon, point.x + CANNON_SHIFT, point.y + lowering());
        _cannon->setScale(_frame->scaleX);
        _cannon->onResize();
    }
}

void Game::layOutBoard(Rectangle space) {
    // Spans the top of all eleven cells, so that the grid is centred whatever bubbles are left.
    Ref<Quad> strip = _board->addChild(make<Quad>(Board::MAX_COLUMNS * Bubble::BUBBLE_SLOT_SIZE.x, 0));
    strip->setPosition({-Bubble::BUBBLE_WALL_COLLISION_OFFSET, -Bubble::BUBBLE_WALL_COLLISION_OFFSET});
    const Rectangle support = LayoutManager::askRectangle("GameScreen.uiSupport");
    const double top = support.height + support.y + SetupMap::TOP_OFFSET;
    AlignUtil::centerTop(AlignUtil::stageRect(), _board, {0, top});
    space.x = roundHalfUp((AlignUtil::STAGE_WIDTH - space.width) / 2);
    space.y = top;
    // The pots stand on the bottom bar too: the extra height of a tall screen goes to the open field between them
    // and the bubbles, and a tablet's shorter one comes from there.
    space.height += lowering();
    _board->boardSpace = space;
    SetupMap::BOARD_OFFSET = {space.x, top};
    _board->setScale(_frame ? _frame->scaleX : 1);
    Board::BOARD_POSITION = _board->position();
    _board->boardPosition = 0;
    _board->setBoardPosition(true);
    release(strip);
}

double Game::lowering() {
    const int usualHeight = static_cast<int>(SetupMap::STAGE_WIDTH_WEB * USUAL_SHAPE);
    return AlignUtil::STAGE_HEIGHT - usualHeight;
}

void Game::onPauseGame(const GameEvent& event) {
    // Outside a level there is nothing to stop.
    if (!_board)
        return;
    ShootSystem::instance()->setDisabled(true);
    if (event.lockBoard)
        InputSystem::instance()->disabled = true;
}

void Game::onResumeGame() {
    // A pop-up may close before the board has started, when a booster would find no world for what it drops, or
    // in the middle of a turn, which a booster would break into: the board's input waits for the turn's end then.
    if (!_board || !_board->playing())
        return;
    ShootSystem& shooting = *ShootSystem::instance();
    shooting.setDisabled(false);
    InputSystem::instance()->disabled = shooting.activeBubble() != nullptr;
}

void Game::onScoreUpdate(const ScoreEvent& event) {
    if (event.pos && (event.isPot || event.isCatch))
        GameEffects::floatText(langDigits(event.score), *event.pos + (event.isPot ? ABOVE_POT : Point()), event.color);
}

} // namespace lumbrook
