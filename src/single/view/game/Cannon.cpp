#include "single/view/game/Cannon.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/GameEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/view/bars/level/MovesLeftBar.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/LevelTutorials.h"
#include "single/view/game/RigUtils.h"
#include "single/view/game/elements/ElementCatalogue.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/launcher/Character.h"
#include "single/view/game/launcher/GuideLine.h"
#include "single/view/game/launcher/SwapArrows.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/game/systems/ShootSystem.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

namespace {

using GameEffects::playSound;

/// The launcher's colour cycle by the level's number of colours.
constexpr std::pair<int, int> COLOR_CYCLE_LENGTHS[] = {{1, 3}, {2, 3}, {3, 5}, {4, 7}, {5, 7}};

constexpr double ZONE_MARGIN = 30;
constexpr Duration HAND_OVER_TIME = frames(13);
constexpr Duration LOAD_DELAY = frames(6);
constexpr Duration SWAP_DELAY = frames(4);
constexpr double HAND_OVER_ARC = 40 * SetupMap::RATIO;
constexpr Duration BUSY_RETRY = frames(5);
constexpr double ELASTIC_FPS = 40;
constexpr Point ELASTIC_OFFSET{-1, 2}; // From the slingshot's pivot, which is the launcher's origin.
constexpr int FUNNEL_SHOTS = 3;
constexpr int MAX_COLOR = 5; // Colours run from 1.

constexpr Duration AUTO_SHOT_INTERVAL = frames(8);
constexpr int AUTO_SHOT_SPREAD = 10; // Degrees.
constexpr Point AUTO_SHOT_SPEED{910, 1560};
constexpr double AUTO_ELASTIC_FPS = 30;

constexpr std::string_view SWAP_TUTORIAL = "level3_2_swap";

int movesLeft() {
    return Context::gameModel().bubblesLeft();
}

std::string_view loadSound(Bubble::Type type) {
    return type == Bubble::RAINBOW_TYPE ? "rainbowLoad" : type == Bubble::ROCKET_TYPE ? "rocketLoad" : "fireballLoad";
}

std::string_view shotSound(Bubble::Type type) {
    return type == Bubble::ROCKET_TYPE ? "rocketShoot" : type == Bubble::METEORITE_TYPE ? "lavaShot" : "shot";
}

Tween& handOver(Bubble& bubble, Point to, double arc, Duration delay) {
    completeTweensOf(&bubble);
    const Point over{(bubble.x + to.x) / 2, arc};
    return tween(&bubble, HAND_OVER_TIME).through({over, to}).delay(delay);
}

Ref<Image> addPicture(Sprite& container, const std::string& name) {
    const auto picture = container.add<Image>(Context::assetsManager().getTexture("slingshots/" + name));
    picture->setPosition(LayoutManager::askPoint("Cannon." + name));
    return picture;
}

} // namespace

void Cannon::setUp() {
    Sprite::setUp();
    Context::dispatcher().on(GameEvent::BUBBLES_LEFT_CHANGE, this, &Cannon::onBubblesLeftChange);
    currentStage().on(KeyboardEvent::KEY_DOWN, this, &Cannon::onKeyDown);
    currentStage().on(MouseEvent::RIGHT_CLICK, this, &Cannon::swapBubbles);
    _board.initShootSystem(std::exchange(_frame, nullptr), ref(this));
    const LevelVO& level = _board.levelVO();
    const auto colorCount = static_cast<int>(level.colors.size());
    if (const auto* length = std::ranges::find(COLOR_CYCLE_LENGTHS, colorCount, &std::pair<int, int>::first);
        length != std::end(COLOR_CYCLE_LENGTHS))
        COLOR_CYCLE_LENGTH = length->second;
    _dealer = ColorDealer(COLOR_CYCLE_LENGTH, level.currentPresetColors);
    _nextPosition = LayoutManager::askPoint("Cannon.nextBubble");
    _parts = add<Sprite>();
    // Before the mascot exists nothing animates the first load: both bubbles show at once.
    load();
    createParts();
}

void Cannon::createParts() {
    const int number = GameModel::slingshotNumber(_board.levelVO().mode);
    // Without a place for the mascot there is none, and the bubbles change places at once.
    if (const std::string place = fmt::format("Cannon.char_{}", number); LayoutManager::has(place)) {
        _character = addChildAt(make<Character>(number), 0);
        _character->setPosition(LayoutManager::askPoint(place));
    }

    // Back to front under the bubbles, which the loads put on top: the slingshot, its base, the elastic, the
    // arrows, the count. Only the arrows take touches.
    int index = 0;
    _sling = _parts->addChildAt(make<Sprite>(), index++);
    _sling->touchable = false;
    addPicture(*_sling, fmt::format("slingshot_{}", number));
    const Ref<Image> base = addPicture(*_parts, "slingshotBase");
    _parts->addChildAt(base, index++);
    base->touchable = false;
    _elastic = GameEffects::createBasicClip("slingshot", "Vorividev");
    if (_elastic) {
        _parts->addChildAt(_elastic, index++);
        _elastic->touchable = false;
        _elastic->setFps(ELASTIC_FPS);
    }
    _swapArrows = _parts->addChildAt(make<SwapArrows>(*this), index++);
    _movesLeftBar = _parts->addChildAt(make<MovesLeftBar>(), index++);
    _movesLeftBar->setPosition(LayoutManager::askPoint("Cannon.movesLeftBar"));
    _movesLeftBar->touchable = false;
    turnSling();
}

GuideLine& Cannon::guide() {
    // Made on the first aim, when the boosters of the level's start have told whether it is the extended one.
    if (!_guide) {
        _guide = _parts->addChildAt(make<GuideLine>(GameScreen::ENABLE_EXTENDED_AIM), 0);
        _guide->position(_board);
        _guide->showOnLowestLayer = false;
        _guide->touchable = false;
        _guide->update(_angle);
        updateGuideLineColor();
    }
    if (!_guide->container)
        _guide->container = ref(parent());
    return *_guide;
}

void Cannon::onDispose() {
    _parts->dispose(); // A tutorial may have it.
    _firstBubble = _secondBubble = _shotBubble = nullptr;
    Sprite::onDispose();
}

void Cannon::onResize() {
    setPosition(position() + SetupMap::BOARD_OFFSET);
}

Point Cannon::movesLeftCenter() const {
    return localToGlobal(LayoutManager::askRectangle("Cannon.movesLeftBar").center());
}

void Cannon::moveSlingshotParts(Ptr<Sprite> container, bool /*showPath*/, double /*offsetX*/) {
    guide();
    // A tutorial borrows the slingshot with the loaded bubble; the arrows and the next bubble stay behind.
    if (container != this) {
        if (isAtHome()) {
            addChildAt(_swapArrows, childIndex(_parts));
            if (_firstBubble)
                _firstBubble->reparent(_parts);
        }
        _parts->reparent(container);
        return;
    }
    if (isAtHome())
        return;
    addChild(_parts);
    _parts->setPosition({});
    _parts->setScale(1);
    if (_firstBubble)
        _firstBubble->reparent(_parts);
    addChild(_swapArrows);
    if (_secondBubble)
        _secondBubble->reparent(this);
}

bool Cannon::isAtHome() const {
    return _parts->parent() == this;
}

void Cannon::seatBubbles() {
    // While a tutorial has the slingshot, the bubbles stay where they are until it comes back.
    if (!isAtHome())
        return;
    if (_firstBubble && _firstBubble->parent() != _parts.get())
        _firstBubble->reparent(_parts);
    if (_secondBubble && _secondBubble->parent() != this)
        _secondBubble->reparent(this);
}

// Aiming and shooting.

bool Cannon::isShootLocationPermitted(Point target) const {
    const Rectangle zone = _board.boardSpace.inflated(ZONE_MARGIN, 0);
    return target.x > zone.left() && target.x < zone.right() && target.y > zone.top() && target.y < origin().y;
}

bool Cannon::isBottomShootLocationPermitted(Point target) const {
    const Rectangle zone = _board.boardSpace.inflated(ZONE_MARGIN, 0);
    const GameScreen* screen = GameEffects::gameScreen();
    // A pull may run on over the boosters, but not start there.
    const bool isAboveBars = aimFromBottom || !screen || target.y < screen->getBoardBottom();
    return target.x > zone.left() && target.x < zone.right() && target.y > origin().y && isAboveBars;
}

void Cannon::aim(Point touchPos) {
    const Point toLauncher = origin() - touchPos;
    double degrees = MathUtil::radiansToDegrees(std::atan2(toLauncher.y, toLauncher.x));
    // Pulled from below, the shot goes away from the finger.
    if (aimFromBottom)
        degrees += 180;
    if (degrees < ANGLE_LIMIT.x && degrees >= -90)
        degrees = ANGLE_LIMIT.x;
    else if (degrees > ANGLE_LIMIT.y || degrees < -90)
        degrees = ANGLE_LIMIT.y;
    setAngle(lockedAngle.value_or(degrees));
}

void Cannon::setAngle(double degrees) {
    _angle = MathUtil::degreesToRadians(degrees);
    turnSling();
    guide().update(_angle);
}

void Cannon::turnSling() {
    const double turn = _angle - std::numbers::pi / 2;
    _sling->rotation = turn;
    if (!_elastic)
        return;
    // The elastic turns with the slingshot, about the launcher's origin.
    _elastic->rotation = turn;
    _elastic->setPosition({ELASTIC_OFFSET.x * std::cos(turn) - ELASTIC_OFFSET.y * std::sin(turn),
                           ELASTIC_OFFSET.x * std::sin(turn) + ELASTIC_OFFSET.y * std::cos(turn)});
}

bool Cannon::canShoot(Point touchPos) const {
    // Also not with nothing in the sling, which would fly nothing.
    return _firstBubble && !_activeBubble && movesLeft() > 0 && _activity != Activity::Loading &&
           (isShootLocationPermitted(touchPos) || (aimFromBottom && isBottomShootLocationPermitted(touchPos)));
}

Ref<CannonBubble> Cannon::shoot(Point touchPos) {
    ShootSystem::instance()->attachedBubbleColor = Bubble::NO_COLOR;
    if (!canShoot(touchPos))
        return nullptr;
    GameModel& game = Context::gameModel();
    game.movesBoughtThisTurn = game.outOfMovesPanelShown = false;
    InputSystem::instance()->disabled = true;
    finishSwap();
    moveSlingshotParts(this);
    game.setBubblesLeft(movesLeft() - 1);

    _activeBubble = _shotBubble = _firstBubble;
    snapElastic(ELASTIC_FPS);
    playSound(shotSound(_shotBubble->type()));
    aim(touchPos);
    _guide->clearGhostTrial();
    _guide->saveGhostTrial();
    _shotBubble->angle = _angle;
    _shotBubble->speed = CannonBubble::speedOf(_angle);
    // A special shot turns its picture to the angle it has just been given: the shot point lags the finger, and a
    // rocket left at the launcher's last aim would fly askew to the way it points.
    _shotBubble->launch();
    _firstBubble = nullptr;

    if (LevelTutorials::endsWithShot()) {
        LevelTutorials::close(true);
        lockedAngle.reset();
    }
    if (_board.levelVO().number == 1 && ++_shotCounter <= FUNNEL_SHOTS)
        FunnelController::funnel(fmt::format("shoot{}", _shotCounter));
    return _shotBubble;
}

void Cannon::snapElastic(double fps) {
    if (!_elastic)
        return;
    _elastic->setFps(fps);
    _elastic->setSequence("shot");
}

void Cannon::showGuide() {
    if (!_guide)
        return;
    _guide->show();
    checkColors();
}

void Cannon::hideGuide() {
    if (_guide)
        _guide->hide();
}

// The two bubbles.

void Cannon::replaceFirst(Bubble::Type type, int color) {
    release(_firstBubble);
    _firstBubble = ElementCatalogue::createShot(type, color, *_parts, {});
}

void Cannon::replaceSecond(Bubble::Type type, int color) {
    release(_secondBubble);
    _secondBubble = ElementCatalogue::createShot(type, color, *this, _nextPosition);
}

void Cannon::load() {
    if (_activity != Activity::None && !_isAutoShooting) {
        delayedCall(BUSY_RETRY, {this, &Cannon::load});
        return;
    }
    // A bubble in the sling stays there: only the place behind it is filled.
    if (_firstBubble && !_isAutoShooting) {
        if (!_secondBubble && movesLeft() > 1)
            loadSecond();
        return;
    }
    if (_guide)
        _guide->rocketAimGuide = false;
    _activeBubble = nullptr;
    if (movesLeft() > 0) {
        if (!_isAutoShooting)
            showGuide();
        if (!_firstBubble)
            loadFirst();
        if (!_secondBubble && movesLeft() > 1)
            loadSecond();
        else if (movesLeft() <= 1)
            release(_secondBubble);
    } else {
        // A bubble behind the sling stays in its place until shots come back.
        Context::dispatcher().dispatch(GameEvent::ACTIVE_BOOSTER);
        hideGuide();
    }
    checkColors();
    if (_secondBubble && _dealer.queuedSpecial())
        convertSecond();

    // A special shot stays the booster in use until a plain bubble follows it.
    if (_firstBubble && _firstBubble->is(Bubble::NORMAL_TYPE))
        Context::gameModel().setActiveHelper({});
}

void Cannon::loadFirst() {
    if (!_secondBubble)
        return replaceFirst(Bubble::NORMAL_TYPE, getRandomColor());
    _firstBubble = std::exchange(_secondBubble, nullptr);
    if (_isAutoShooting || !_character) {
        _firstBubble->setPosition({});
        return seatBubbles();
    }
    _activity = Activity::Loading;
    _character->load();
    handOver(*_firstBubble, {}, -HAND_OVER_ARC, LOAD_DELAY).onComplete({this, &Cannon::onLoaded});
}

void Cannon::loadSecond() {
    replaceSecond(Bubble::NORMAL_TYPE, getRandomColor());
    _secondBubble->visible = _activity != Activity::Loading;
}

void Cannon::convertSecond() {
    const Bubble::Type type = *_dealer.queuedSpecial();
    _dealer.presetBubbles.pop_front();
    replaceSecond(type, Bubble::SPECIAL_COLOR);
    // The end of a load that is under way shows it; without one nothing would.
    _secondBubble->visible = _activity != Activity::Loading;
}

void Cannon::onLoaded() {
    seatBubbles();
    playSound("load");
    if (_secondBubble)
        _secondBubble->visible = true;
    checkColors();
    _activity = Activity::None;
}

void Cannon::onBubblesLeftChange(const GameEvent& event) {
    // Shots that a falling element hands in after the last one was fired are fired too, or the finale would wait
    // for them for ever.
    if (_isAutoShooting && event.bubblesLeftIncrease && !_isShootingRemaining) {
        _isShootingRemaining = true;
        delayedCall(AUTO_SHOT_INTERVAL, {this, &Cannon::shootRemaining});
    }
    if (event.previousBubblesLeft > 1 || movesLeft() <= 0)
        return;
    if (_guide)
        _guide->rocketAimGuide = false;
    _activeBubble = nullptr;
    showGuide();
    if (!_firstBubble)
        loadFirst();
    // Even a single shot that comes back offers a choice of two.
    if (!_secondBubble)
        loadSecond();
    updateGuideLineColor();
    for (const Ref<CannonBubble>& bubble : {_firstBubble, _secondBubble})
        if (bubble)
            bubble->visible = true;
}

void Cannon::removeFirstBubble() {
    // Without a mascot, or while it loads or swaps, the racoon's bite misses.
    if (movesLeft() <= 0 || !_character || _activity != Activity::None)
        return;
    release(_firstBubble);
    load();
}

void Cannon::onKeyDown(const KeyboardEvent& event) {
    if (event.key == Key::Space)
        swapBubbles();
}

void Cannon::swapBubbles() {
    // The finale's shots are fired from the sling as the swap would move them, so a key may not swap them then.
    if (!_firstBubble || !_secondBubble || _activeBubble || _activity != Activity::None || _isAutoShooting)
        return;
    const bool hasMeteorite = _firstBubble->is(Bubble::METEORITE_TYPE) || _secondBubble->is(Bubble::METEORITE_TYPE);
    const bool isTaught = LevelTutorials::isShowing(SWAP_TUTORIAL);
    if ((!_firstBubble->is(Bubble::NORMAL_TYPE) && !hasMeteorite) ||
        (Context::popUpManager().panelsNo() > 0 && !isTaught))
        return;

    if (_character) {
        _activity = Activity::Swapping;
        _character->load();
        playSound("swap");
        handOver(*_secondBubble, {}, -HAND_OVER_ARC, SWAP_DELAY);
        handOver(*_firstBubble, _nextPosition, HAND_OVER_ARC, SWAP_DELAY).onComplete({this, &Cannon::onSwapped});
    } else {
        _secondBubble->setPosition({});
        _firstBubble->setPosition(_nextPosition);
        std::swap(_firstBubble, _secondBubble);
        seatBubbles();
        _dealer.swapLastTwo();
        updateGuideLineColor();
    }
    if (isTaught)
        LevelTutorials::close(false);
}

void Cannon::finishSwap() {
    if (_activity != Activity::Swapping)
        return;
    completeTweensOf(_secondBubble);
    completeTweensOf(_firstBubble);
}

void Cannon::onSwapped() {
    _activity = Activity::None;
    std::swap(_firstBubble, _secondBubble);
    seatBubbles();
    _dealer.swapLastTwo();
    checkColors();
}

void Cannon::loadSpecial(Bubble::Type type, int qty, bool addMoves) {
    if (_activity != Activity::None && !_isAutoShooting) {
        delayedCall(BUSY_RETRY, {this, [=, this] { loadSpecial(type, qty, addMoves); }});
        return;
    }
    if (_guide)
        _guide->rocketAimGuide = false;
    if (addMoves) {
        // The undo takes back the one shot that the gift stands for.
        Context::gameModel().setBubblesLeft(movesLeft() + qty);
        if (std::optional<BoardSnapshot>& save = _board.utils().save())
            save->bubblesLeft += 1;
    }
    if (!_firstBubble)
        load();
    if (movesLeft() <= 1)
        release(_secondBubble);
    // A meteorite is a gift, so it only pushes the loaded bubble back, over the one behind it.
    if (type == Bubble::METEORITE_TYPE && _firstBubble && _secondBubble)
        replaceSecond(_firstBubble->type(), _firstBubble->color());
    replaceFirst(type, Bubble::SPECIAL_COLOR);
    playSound(loadSound(type));
    if (!_secondBubble && movesLeft() > 1)
        loadSecond();
    if (qty > 1 && _secondBubble)
        replaceSecond(type, Bubble::SPECIAL_COLOR);
    if (qty > 2)
        _dealer.presetBubbles.insert(_dealer.presetBubbles.begin(), qty - 2, type);
    if (movesLeft() > 0) {
        _firstBubble->visible = true;
        if (_secondBubble)
            _secondBubble->visible = movesLeft() > 1;
    }
    updateGuideLineColor();
}

// Their colours.

int Cannon::getRandomColor() {
    if (_isAutoShooting)
        return ArrayUtil::getRandomElement(_board.levelVO().colors).value_or(1);
    const int advice = RigUtils::instance()->getRandomColor();
    if (advice != 0 && !_board.isCageLevel())
        return advice;
    const bool isPair = _firstBubble && _secondBubble && _firstBubble->color() == _secondBubble->color();
    return _dealer.deal(_board.utils().getAvailableColors(), advice, isPair ? _firstBubble->color() : 0);
}

void Cannon::checkColors() {
    checkPoolColors();
    updateGuideLineColor();
}

void Cannon::checkPoolColors() {
    if (_isAutoShooting || !_firstBubble)
        return;
    const std::vector<int> available = _board.utils().getAvailableColors();
    // A special shot's colour is never on the board, so it draws one too, which it keeps under its own picture.
    const auto redraw = [&](CannonBubble& bubble) {
        if (ArrayUtil::arrayContainsValue(available, bubble.color()))
            return false;
        if (bubble.is(Bubble::NORMAL_TYPE))
            bubble.recolor(getRandomColor());
        else
            bubble.setColor(getRandomColor());
        return true;
    };
    if (redraw(*_firstBubble))
        updateGuideLineColor();
    if (_secondBubble)
        redraw(*_secondBubble);
}

void Cannon::updateGuideLineColor() {
    if (!_guide)
        return;
    _guide->rocketAimGuide = _firstBubble && _firstBubble->is(Bubble::ROCKET_TYPE);
    // A special shot's dots have no colour; nothing loaded, or a colour that no shot takes, leaves the first one's.
    if (_firstBubble && !_firstBubble->is(Bubble::NORMAL_TYPE))
        _guide->color = 0;
    else
        _guide->color = _firstBubble && _firstBubble->color() >= 1 && _firstBubble->color() <= MAX_COLOR
                            ? _firstBubble->color()
                            : 1;
}

// The undo.

LauncherState Cannon::state() const {
    const auto describe = [](const Ref<CannonBubble>& bubble) {
        return bubble ? std::optional(LauncherState::Shot{bubble->type(), bubble->color()}) : std::nullopt;
    };
    return {describe(_firstBubble), describe(_secondBubble), _dealer};
}

void Cannon::restore(const LauncherState& state) {
    killDelayedCalls(this);
    _activity = Activity::None;
    release(_firstBubble);
    release(_secondBubble);
    // A special shot comes back with the colour that matches every other.
    const auto colorOf = [](const LauncherState::Shot& shot) {
        return shot.type == Bubble::NORMAL_TYPE ? shot.color : Bubble::SPECIAL_COLOR;
    };
    if (state.first)
        replaceFirst(state.first->type, colorOf(*state.first));
    if (state.second)
        replaceSecond(state.second->type, colorOf(*state.second));
    _dealer = state.dealer;
    if (_firstBubble && !_firstBubble->is(Bubble::NORMAL_TYPE, Bubble::METEORITE_TYPE))
        Context::gameModel().setActiveHelper(_firstBubble->type());
    load();
    updateGuideLineColor();
}

// The finale.

void Cannon::autoShoot() {
    if (_isAutoShooting)
        return;
    Context::statsController().setStatsData(StatsController::MOVES_LEFT_AT_ENDING, movesLeft());
    // A swap or a load still gliding would carry the first automatic shot along after it has been launched.
    finishSwap();
    completeTweensOf(_firstBubble);
    _isAutoShooting = true;
    if (_character)
        _character->success();
    shootRemaining();
}

void Cannon::shootRemaining() {
    hideGuide();
    if (movesLeft() == 0) {
        _isShootingRemaining = false;
        return;
    }
    _isShootingRemaining = true;
    snapElastic(AUTO_ELASTIC_FPS);
    playSound("shot");
    if (!_firstBubble)
        load();

    const Ref<CannonBubble> shot = std::exchange(_firstBubble, nullptr);
    const double angle = _angle + MathUtil::degreesToRadians(MathUtil::randomInt(-AUTO_SHOT_SPREAD, AUTO_SHOT_SPREAD));
    shot->angle = angle;
    shot->speed = CannonBubble::speedOf(angle);
    shot->startFalling({-AUTO_SHOT_SPEED.x * shot->speed.x, -AUTO_SHOT_SPEED.y * shot->speed.y}, true);
    shot->setOnBottomLayer();
    shot->setupCatch();
    Context::gameModel().setBubblesLeft(movesLeft() - 1);
    load();
    if (_character && _secondBubble)
        _secondBubble->visible = false;
    if (_character && _firstBubble)
        _firstBubble->visible = true;
    delayedCall(AUTO_SHOT_INTERVAL, {this, &Cannon::shootRemaining});
}

} // namespace lumbrook
