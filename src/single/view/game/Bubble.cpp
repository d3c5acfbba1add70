/*
 * Runs the life of one bubble on the board: its picture, its state, its countdowns and its ways of
 * ending. Type, colour and key together choose the texture, and setType() redraws it through
 * updateBubble(). setState() is the single door between states: leaveState() first removes the
 * dressing of the old one, then the new one gets its own. The endings go through dispose(), whose
 * onDispose() announces the loss to the board before the pictures are dropped, so sounds, clips
 * and score events have to come first. Most work needs a live BoardUtils; utils() throws without
 * one.
 */
#include "single/view/game/Bubble.h"

#include "core/managers/AssetsManager.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/events/ScoreEvent.h"
#include "single/model/GameModel.h"
#include "single/model/KeysModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/Pot.h"
#include "single/view/game/board/Flights.h"
#include "single/view/game/systems/DropSystem.h"

namespace lumbrook {

namespace {

using B = BubbleTypes;
using GameEffects::createBasicClip;
using GameEffects::createBubbleClip;
using GameEffects::playSound;

// Half of the 68 by 60 slot, so (34, 30).
constexpr Point FRAME_CENTER = Bubble::BUBBLE_SLOT_SIZE * 0.5;
constexpr Point FIRST_FALL_VELOCITY{0, 20};
// 68 / 3 is about 22.7, less than half a slot in either direction, so a falling body is smaller
// than the cell it left.
constexpr double BODY_RADIUS = Bubble::BUBBLE_SLOT_SIZE.x / 3;
constexpr PhysicsMaterial BODY_MATERIAL{.elasticity = 1.4, .friction = 1, .density = 1.3};
// Falling bubbles share it, and so pass through each other while walls, posts and lids stop them.
constexpr int BODY_GROUP = 2;
// Stands in when CATCH_SCORE reads as 0 in the configuration.
constexpr int DEFAULT_CATCH_SCORE = 1000;
constexpr int KEY_BANNER_MILLIS = 3000;
constexpr double HIGHLIGHT_BRIGHTNESS = 0.1;

constexpr int MOSQUITO_TURNS = 5;
constexpr double BITTEN_ALPHA = 0.5;
constexpr double UNLOCK_FRAMES = 10;
constexpr int FREEZE_FPS = 30;
constexpr int DEFROST_FPS = 24;
constexpr int BUTTERFLY_IDLE_FPS = 10;
constexpr Duration BUTTERFLY_SETTLING = frames(30);
constexpr double BUTTERFLY_LEAVING_PACE = 0.4;

// A null clip means that the pop shows nothing; playClipHere() then returns early.
struct PopClip {
    Ref<AnimationClip> clip;
    int fps = 60;
};

/// The first rule that fits chooses the clip.
PopClip createPopClip(const Bubble& bubble, bool isTouchPop, bool isMeteorite) {
    // Tested before the style of the pop, so these two stay without a clip even when touched or
    // hit by a meteorite.
    if (bubble.is(B::COLLECT_FROG_TYPE, B::FIRESTARTER_TYPE))
        return {};
    if (isMeteorite)
        return {createBubbleClip("firestarter")};
    if (isTouchPop)
        return {createBasicClip("handPop", "Bubbles")};
    if (B::isMatchColor(bubble.color())) {
        const std::string plain = fmt::format("{}{}", B::NORMAL_TYPE, bubble.color());
        // These burst like a plain bubble of their colour, and so does anything under ice,
        // whatever its type.
        if (bubble.isFrozen() ||
            bubble.is(B::SPAWNER_TYPE, B::CHAMELEON_TYPE, B::BUTTERFLY_TYPE, B::SWAPPER_TYPE, B::FREEZER_TYPE,
                      B::CLOSER_TYPE, B::SPIDER_TYPE, B::LOCK_TYPE, B::RACOON_TYPE))
            return {createBubbleClip(plain)};
        // Any other coloured kind bursts with a clip of its own, named after its type and colour.
        return {createBasicClip(fmt::format("{}{}", bubble.type(), bubble.color()), "Bubbles")};
    }
    if (bubble.is(B::SPIDERS_TYPE, B::STONE_TYPE, B::FLOWER_TYPE, B::FLOWER_COUNTER_TYPE, B::SUPPLIER_TYPE,
                  B::PROTECTOR_TYPE, B::PORCUPINE_TYPE, B::HALF_TYPE, B::MULTICOLOR_TYPE))
        return {createBubbleClip("bubble")};
    if (bubble.is(B::FEATHER_TYPE))
        return {createBubbleClip("feather"), 26};
    if (bubble.is(B::FIREFLY_TYPE))
        return {createBubbleClip("fireflyPop"), 35};
    // Only a normal pop without a match colour gets this far; a touch or a meteorite has already
    // chosen its clip above.
    if (bubble.is(B::CRYSTAL_BALL_TYPE))
        return {};
    return {createBubbleClip(bubble.type())};
}

// A new random pause for each call, so that several butterflies don't flap in step.
Duration butterflyRest() {
    return frames(MathUtil::randomInt(30, 360));
}

} // namespace

// Only stores values. The picture is built in setUp(), where the virtual calls reach the subclass.
Bubble::Bubble(int color, Ptr<Sprite> container, int row, int column, Type type)
    : _row(row), _column(column), _container(ref(container.get())), _color(color), _type(type) {}

void Bubble::setUp() {
    Sprite::setUp();
    touchable = false;
    centerBubble();
    if (const Ref<Sprite> container = _container.lock())
        container->addChild(ref(this));
    setType(_type);
}

// The board hears of the loss while the picture still exists, so a listener can still ask for
// pos(). The toolbox may be null here, hence instance() and not utils(), which would throw.
void Bubble::onDispose() {
    if (BoardUtils* toolbox = BoardUtils::instance())
        toolbox->removeBubbleAnimationFromQueue(this);
    release(_physicBody);
    announceDestruction();
    _bubble = _overlay = nullptr;
    _butterfly = _stateClip = nullptr;
    Sprite::onDispose();
}

// Sent at most once: clearContainer() empties the weak reference that the condition tests. A
// bubble whose container is gone or was cleared beforehand leaves without an event.
void Bubble::announceDestruction() {
    if (BoardUtils* toolbox = BoardUtils::instance(); toolbox && !_container.expired())
        toolbox->dispatchBoardEvent(BoardEvent::BUBBLE_DESTROYED, {.bubble = this, .silentDispose = isDisposeSilently});
    clearContainer();
}

BoardUtils& Bubble::utils() {
    if (!BoardUtils::instance())
        throw std::logic_error("A bubble asked for its board outside a level");
    return *BoardUtils::instance();
}

Board& Bubble::board() {
    return utils().board();
}

Object* Bubble::effectsScope() {
    return utils().effects();
}

// Its looks.

void Bubble::centerBubble() {
    setPosition(utils().grid().getCellPosition(_row, _column));
    // Both pivots are 34, though the slot is only 60 high and the picture is centred at 30. The
    // bubble's position therefore lies 4 units below the middle of its picture, which is why pos()
    // and posGlobal() differ.
    pivotX = pivotY = BUBBLE_SLOT_SIZE.x / 2;
}

void Bubble::centerPivot() {
    _bubble->alignPivot();
    _bubble->setPosition(_bubbleRect.center() + _bubbleOffset);
}

// The type changes even on a disposed bubble; only the redraw is skipped. A key shows on a normal
// bubble alone, for example "key3" for colour 3, while other types carry it unseen.
void Bubble::setType(Type type) {
    _type = type;
    if (!isDisposed())
        updateBubble(_hasKey && is(NORMAL_TYPE) ? fmt::format("key{}", _color) : getAssetName());
}

void Bubble::recolor(int color) {
    _color = color;
    setType(_type);
}

std::string Bubble::getAssetName() const {
    // A colour below 1 is drawn as colour 1, so a coloured type has a texture name even without a
    // colour.
    const int shown = std::max(_color, 1);
    if (is(COLLECT_NUT_TYPE, COLLECT_FROG_TYPE, BAT_TYPE, FLY_NEST_TYPE, MOSQUITO_TYPE, SPAWNER_TYPE, RACOON_TYPE))
        return fmt::format("{}{}", _type, shown);
    // These look like a plain bubble underneath. With colour 3 a chameleon gives "bubble3",
    // whereas a nut gives its type followed by 3, and a normal bubble "bubble3" or
    // "bubble3_carrot".
    if (is(CHAMELEON_TYPE, SWAPPER_TYPE, LOCK_TYPE, SPIDER_TYPE, BUTTERFLY_TYPE))
        return fmt::format("bubble{}", shown);
    if (is(NORMAL_TYPE, CLOSER_TYPE, FREEZER_TYPE))
        return fmt::format("bubble{}{}", shown, BoardUtils::isCarrot(shown) ? "_carrot" : "");
    return is(FIREBALL_TYPE) ? "bubble2" : std::string(_type);
}

void Bubble::updateBubble(std::string_view resourceName) {
    // The new picture takes the old one's place among the overlays: on top, it would hide the lock or the ice of a
    // bubble that changes its colour.
    const int index = std::max(0, childIndex(_bubble));
    // The index has to be read before this release, since afterwards the old picture has no place
    // to hand on. With no old picture the clamp above puts the new one at the bottom.
    release(_bubble);
    _bubble =
        addChildAt(make<Image>(Context::assetsManager().getTexture(fmt::format("bubble/{}", resourceName))), index);
    centerPivot();
}

Ref<Image> Bubble::addOverlay(std::string_view resourceName, Point offset) {
    const Ref<Image> overlay = addChild(GameEffects::createImage(fmt::format("bubble/{}", resourceName)));
    overlay->setPosition(_bubbleRect.center() + _overlayOffset + offset);
    return overlay;
}

void Bubble::setHasKey(bool hasKey) {
    // Only a change redraws it: an element's own dressing of its picture, such as a counter-flower's mirroring,
    // would not survive.
    if (std::exchange(_hasKey, hasKey) != hasKey)
        setType(_type);
}

// Reads the picture, so it gives the origin once the bubble is disposed. Score events are
// therefore sent before dispose().
Point Bubble::pos() const {
    return _bubble ? localToGlobal(_bubble->bounds().center()) : Point();
}

Point Bubble::center() const {
    return _bubble ? _bubble->bounds().center() : Point();
}

Point Bubble::posGlobal() const {
    return parent() ? parent()->localToGlobal(position()) : Point();
}

void Bubble::changeBubbleVisibility(bool isShown) {
    visible = isShown;
    if (AnimationClip* clip = animation())
        clip->visible = isShown;
}

void Bubble::highlight(double, bool) {
    colorFilter = ColorMatrixFilter().adjustBrightness(HIGHLIGHT_BRIGHTNESS);
    if (AnimationClip* clip = animation())
        clip->colorFilter = colorFilter;
}

void Bubble::removeHighlight() {
    colorFilter.reset();
    if (AnimationClip* clip = animation())
        clip->colorFilter.reset();
}

void Bubble::setOnTopLayer() {
    // Adding it again to the parent it already has brings it to the front. The clip follows after,
    // and so ends up above the bubble when they share a parent.
    if (parent())
        parent()->addChild(ref(this));
    if (AnimationClip* clip = animation(); clip && clip->parent())
        clip->parent()->addChild(ref(clip));
}

void Bubble::setOnBottomLayer() {
    if (!parent())
        return;
    if (is(FLOWER_TYPE, FLOWER_COUNTER_TYPE))
        return parent()->setChildIndex(this, 0);
    // On the board the others lie just above the aiming layer, which is above the flowers.
    const Board* onBoard = dynamic_cast<const Board*>(parent());
    const int aimIndex = onBoard ? parent()->childIndex(onBoard->aimContainer()) : -1;
    const int ownIndex = parent()->childIndex(this);
    // Moving a child takes it out first, which shifts later ones down. With the aiming layer at 5,
    // a bubble at 2 asks for 5: the layer slips to 4 and the bubble lands just above it. A bubble
    // at 8 shifts nothing below it and asks for 6.
    parent()->setChildIndex(this, aimIndex < 0 ? 0 : aimIndex + (ownIndex < aimIndex ? 0 : 1));
}

void Bubble::moveBubble(int row, int column, Point destination, Action onComplete, double moveTime, double delay,
                        Ease ease) {
    // The cell changes before the glide starts, so row() and column() already name the target
    // while the picture is still on its way.
    _row = row;
    _column = column;
    // Ends every tween on this bubble, not just an earlier glide, so that two of them don't fight
    // over its position.
    killTweensOf(this);
    _movementTween = tween(this, frames(moveTime))
                         .position(destination)
                         .delay(frames(delay))
                         .ease(ease)
                         .onComplete(std::move(onComplete))
                         .ref();
}

// What can be done to it.

bool Bubble::isMatchable() const {
    // State, guard and type can each rule out a match even when the colour is right. A bitten
    // bubble still matches.
    return isMatchColor(_color) && !isLocked() && !isFrozen() && !isButterflied() && !isProtected() &&
           !is(COLLECT_FROG_TYPE, COLLECT_HEX_TYPE, COLLECT_RHOMBUS_TYPE, WOOD_TYPE);
}

bool Bubble::isDestroyable() const {
    // Protection shields a bubble from blasts, except a closer, which can be destroyed even while
    // protected. Ice does not shield it.
    return !isBeeType(_type) && !is(COLLECT_FROG_TYPE, CAGE_TYPE) && !isLocked() && (!isProtected() || is(CLOSER_TYPE));
}

bool Bubble::isChangeable() const {
    return !isBeeType(_type) &&
           !is(NORMAL_TYPE, COLLECT_FROG_TYPE, CAGE_TYPE, COLLECT_NUT_TYPE, FLOWER_TYPE, FLOWER_COUNTER_TYPE) &&
           !isLocked();
}

bool Bubble::activateOnVisible() {
    const bool isInView = utils().isVisibleOnBoard(_row);
    // Stores the new visibility and compares it with the old. A row that scrolls into view gives
    // false once and true on the next call; a row that stays out of view also gives true.
    return std::exchange(isVisibleOnBoard, isInView) == isInView;
}

int Bubble::activate(CellVO*) {
    return 0;
}

bool Bubble::claimGroup(const BubbleList&) {
    return false;
}

void Bubble::onExplosionNearby(Bubble&) {
    if (isFrozen())
        defrost();
}

void Bubble::spread(const Ref<Bubble>&) {}

// Its states.

void Bubble::setState(State state) {
    // Setting the same state again does nothing, so neither sound nor clip is repeated.
    if (isDisposed() || state == _state)
        return;
    // _state already holds the new value when leaveState() runs, which lets it tell a plain
    // release from a change to another state.
    leaveState(std::exchange(_state, state));
    if (isLocked()) {
        _overlay = addOverlay("locked");
    } else if (isFrozen()) {
        // Bubbles that are frozen while the level is not being played, stay quiet.
        if (Context::gameModel().playing)
            playSound("freezing");
        // The ice overlay appears only when the clip ends; until then isFrozen() is true but
        // _overlay is null.
        playStateClip("freeze", FREEZE_FPS, {this, [this] { _overlay = addOverlay("frozen"); }});
    }
    // A bitten bubble that is then locked, frozen or sat on keeps its faded look.
    if (_state == NO_STATE || isBitten())
        alpha = isBitten() ? BITTEN_ALPHA : 1;
}

void Bubble::leaveState(State old) {
    // A freezing clip may still be running, and its end would add the ice, so it goes before the
    // new state dresses the bubble.
    release(_stateClip);
    // The exchange empties _overlay, so the release below does not cut off the lock that is
    // fading. Any other change removes the overlay at once.
    if (old == LOCKED_STATE && _state == NO_STATE)
        GameEffects::fadeAway(std::exchange(_overlay, nullptr), UNLOCK_FRAMES);
    release(_overlay);
    if (old == FROZEN_STATE && _state == NO_STATE) {
        playSound("defrost");
        playStateClip("defrost", DEFROST_FPS);
    }
    // The idle calls are cancelled and the butterfly is handed to the flights, leaving _butterfly
    // null. Leaving the state for any reason, not only at the end of its turns, sends it off.
    if (_butterfly && old == BUTTERFLY_STATE) {
        killDelayedCalls(this, &Bubble::playButterflyIdleAnimation);
        utils().flights().takeOffButterfly(std::exchange(_butterfly, nullptr), BUTTERFLY_LEAVING_PACE, ease::LINEAR,
                                           true);
    }
}

// A clip that cannot be made has no end to wait for: a frozen bubble then goes without its overlay.
void Bubble::playStateClip(std::string_view clipName, int fps, Action onComplete) {
    _stateClip = createBubbleClip(clipName);
    if (_stateClip)
        Context::assetsManager().addAnimationClip(_stateClip, this, FRAME_CENTER, std::move(onComplete),
                                                  {.fps = 1.0 * fps});
}

void Bubble::freeze() {
    if (isFrozen())
        return;
    // Marks the bubble as already seen, whatever its row.
    isVisibleOnBoard = true;
    setState(FROZEN_STATE);
}

void Bubble::defrost() {
    if (!isFrozen())
        return;
    // The state changes first, so the ice is gone and the thaw is playing when the score goes out.
    // The score names the freezer type with a match length of 0, not this bubble's own type.
    setState(NO_STATE);
    sendScore(FREEZER_TYPE, 0);
    utils().lockFreeze();
}

void Bubble::bite() {
    if (isBitten())
        return;
    setState(MOSQUITO_STATE);
    // Set after setState(), on a fresh bite only; biting a bitten bubble does not restart the
    // count.
    _mosquitoCountdown = MOSQUITO_TURNS;
}

void Bubble::countdownMosquito() {
    // From 5 the first four calls leave 4, 3, 2 and 1; the fifth reaches 0 and turns the bubble to
    // stone. The count is untouched while the bubble isn't bitten.
    if (!isBitten() || --_mosquitoCountdown > 0)
        return;
    // Clears the faded look first. The colour is then set directly, because setType() redraws once
    // with both changes in place.
    setState(NO_STATE);
    _color = NO_COLOR;
    setType(STONE_TYPE);
}

void Bubble::seatButterfly(const Ref<AnimationClip>& butterfly, int turns) {
    // The state comes before the new butterfly is stored, so that leaving an older state can't
    // touch it. If there is no clip, the state and the count still hold.
    setState(BUTTERFLY_STATE);
    _butterflyCountdown = turns;
    _butterfly = addChild(butterfly);
    if (!_butterfly)
        return;
    _butterfly->setPosition(FRAME_CENTER);
    tween(_butterfly, BUTTERFLY_SETTLING)
        .scale(1)
        .onComplete({this, [this] {
                         _butterfly->setSequence("idle", false);
                         delayedCall(butterflyRest(), {this, &Bubble::playButterflyIdleAnimation});
                         // A butterfly seated with no turns left flies off as soon as it has
                         // settled.
                         checkButterflyCounter();
                     }});
}

void Bubble::playButterflyIdleAnimation() {
    if (!_butterfly)
        return;
    _butterfly->loop = false;
    _butterfly->setFps(BUTTERFLY_IDLE_FPS);
    _butterfly->setSequence("idle");
    // Each play books the next one, so the chain runs until leaveState() cancels it or _butterfly
    // is null.
    delayedCall(butterflyRest(), {this, &Bubble::playButterflyIdleAnimation});
}

void Bubble::countdownButterfly() {
    if (!isButterflied() && !isButterflyCandidate)
        return;
    // The optional separates "not counted" from 0: an unset count is not decremented and, in the
    // check that follows, never runs out.
    if (_butterflyCountdown)
        --*_butterflyCountdown;
    checkButterflyCounter();
}

void Bubble::checkButterflyCounter() {
    if (!_butterflyCountdown || *_butterflyCountdown > 0)
        return;
    playSound("butterfliesOff");
    setState(NO_STATE);
    // Emptied so that a later check does not send the butterfly off again.
    _butterflyCountdown.reset();
}

// A butterfly still on its way is recorded as 0 turns, since only a seated one is counted here,
// and restore() then leaves it out.
BubbleObject Bubble::toObject() const {
    return {.row = _row,
            .column = _column,
            .type = _type,
            .color = _color,
            .state = _state,
            .hasPuzzle = _hasKey,
            .mosquitoCounter = _mosquitoCountdown,
            .butterflyCounter = isButterflied() ? butterflyCountdown() : 0,
            .butterflyRotation = _butterfly ? _butterfly->rotation : 0,
            .isMatchable = isMatchable(),
            .isProtected = isProtected(),
            .isHanger = isBeeType(_type) || is(CAGE_TYPE),
            .connectedBubbles = connectedBubbles,
            .posGlobal = posGlobal()};
}

void Bubble::restore(const BubbleObject& record) {
    // The state goes first: the countdowns below overwrite plain fields, and a restored butterfly
    // has to find its state already set.
    setState(record.state);
    setHasKey(record.hasPuzzle);
    _mosquitoCountdown = record.mosquitoCounter;
    if (record.butterflyCounter > 0)
        restoreButterfly(record.butterflyCounter, record.butterflyRotation);
}

/// A butterfly that was sitting on the bubble is back at once, resting, without the flight's settling.
void Bubble::restoreButterfly(int turns, double rotation) {
    // Set before the clip is made, so the turns keep counting even if there is no clip to show.
    _butterflyCountdown = turns;
    if (const Ref<AnimationClip> butterfly = createBubbleClip("butterfly")) {
        _butterfly = addChild(butterfly);
        _butterfly->setSequence("idle", false);
        _butterfly->touchable = false;
        _butterfly->rotation = rotation;
        _butterfly->setPosition(FRAME_CENTER);
        delayedCall(butterflyRest(), {this, &Bubble::playButterflyIdleAnimation});
    }
    checkButterflyCounter();
}

// Its ends.

void Bubble::sendScore(Type type, int matchLength) const {
    Context::dispatcher().dispatch(ScoreEvent::DEFAULT,
                                   {.pos = pos(), .color = _color, .bubbleType = type, .matchLength = matchLength});
}

void Bubble::pop(int matchLength) {
    if (isDisposed())
        return;
    // Runs even for a silent pop, so the clip still plays and a key is still collected. It needs
    // the parent and the position, hence its place before dispose().
    addPopAnimation(PopStyle::Normal);
    if (!isDisposeSilently) {
        if (!is(SPAWNER_TYPE, BOMB_TYPE, COCOON_TYPE, FEATHER_TYPE, FIREFLY_TYPE))
            playSound("match");
        // A frozen bubble that pops does not pass through defrost(), so the call made there is
        // made here too.
        if (isFrozen())
            utils().lockFreeze();
        sendScore(_type, matchLength);
    }
    dispose();
}

void Bubble::popSilently() {
    // Set before the disposal, because announceDestruction() passes the flag on to the board.
    isDisposeSilently = true;
    pop();
}

// Unlike popSilently(), this plays no clip and does not collect the key.
void Bubble::disposeSilently() {
    isDisposeSilently = true;
    dispose();
}

void Bubble::onCatch() {
    if (isDisposed())
        return;
    // Taken out of the drop system before it is disposed of.
    if (BoardUtils::instance())
        board().dropSystem().forget(*this);
    playSound("bubbleTimePop");
    addPopAnimation(PopStyle::Touch);
    const int configured = Context::config()["CATCH_SCORE"].toInt();
    const int points = configured != 0 ? configured : DEFAULT_CATCH_SCORE;
    Context::dispatcher().dispatch(ScoreEvent::DEFAULT,
                                   {.pos = pos(), .color = _color, .score = points, .isCatch = true});
    dispose();
}

void Bubble::onMeteorite() {
    addPopAnimation(PopStyle::Meteorite);
    // Sent with an empty type. A colour-task type then adds the ordinary score of its pop();
    // others pop silently, so this stays their only score.
    sendScore({}, 1);
    if (isColorTaskCompatible())
        pop();
    else
        popSilently();
}

void Bubble::addPopAnimation(PopStyle style) {
    // Comes before the clip is chosen, so a type without a pop clip still hands over its key. A
    // second call finds no key left.
    collectKey();
    const PopClip pop = createPopClip(*this, style == PopStyle::Touch, style == PopStyle::Meteorite);
    playClipHere(pop.clip, pop.fps);
}

void Bubble::playClipHere(const Ref<AnimationClip>& clip, int fps, Action onComplete) {
    // onComplete is not called on this path, so a caller can't rely on it when the clip may be
    // null or the bubble has no parent.
    if (!clip || !parent())
        return;
    const Ref<Sprite>& layer = board().animationsContainer();
    board().raiseAnimations();
    // At the bubble's own position, which lies a little below the middle of its picture.
    Context::assetsManager().addAnimationClip(clip, layer, layer->globalToLocal(posGlobal()), std::move(onComplete),
                                              {.fps = 1.0 * fps});
}

void Bubble::collectKey() {
    // The exchange clears the key as it reads it, so a key counts once however many endings ask
    // for it.
    if (!std::exchange(_hasKey, false))
        return;
    Context::keysModel().collectKey();
    if (GameEffects::playBanner("key_found", SetupMap::RATIO, KEY_BANNER_MILLIS))
        playSound("combo1");
}

void Bubble::drop() {
    // toDrop becomes true even when there is no parent and nothing falls; later calls then return
    // here.
    if (std::exchange(toDrop, true) || !parent())
        return;
    // A glide still running would pull against the fall.
    killTweensOf(this);
    utils().grid().unregisterBubble(this);
    startFalling(FIRST_FALL_VELOCITY);
    // Has to follow startFalling(), which changes the parent: the order of layers is meant for the
    // falling layer, not the board.
    if (is(FLOWER_TYPE))
        setOnBottomLayer();
    visible = true;
    // A lock opens and fades as the bubble falls. Other states, such as ice, are kept.
    if (isLocked())
        setState(NO_STATE);
    utils().checkTask(*this);
    // It has been counted, so it falls without the goal's mark.
    if (is(NORMAL_TYPE, COCOON_TYPE) && BoardUtils::isCarrot(_color))
        updateBubble(fmt::format("{}{}", NORMAL_TYPE, _color));
    setScale(1);
}

void Bubble::createPhysicBody(PhysicsWorld* space) {
    // Calling it again replaces the old body instead of leaving two.
    release(_physicBody);
    _physicBody = make<PhysicsBody>(PhysicsBody::Kind::Dynamic, posGlobal(), rotation);
    _physicBody->addCircle(BODY_RADIUS, BODY_MATERIAL);
    _physicBody->setGroup(BODY_GROUP);
    _physicBody->setCallbackType(Pot::CB_TYPE_BUBBLE);
    // A bare pointer back to the bubble, so the body must not outlast it; onDispose() releases the
    // body.
    _physicBody->setUserData(this);
    if (space)
        space->add(_physicBody);
}

void Bubble::startFalling(Point velocity, bool remaining) {
    reparent(board().frame());
    board().dropSystem().dropBubble(*this, velocity, remaining);
}

void Bubble::dropToPot(Pot& pot) {
    // No pop clip plays here, so the key, usually collected by addPopAnimation(), is taken
    // directly.
    collectKey();
    pot.dropToPot();
    // Set before dispose(), so that whoever hears of the destruction can tell a pot from a pop.
    isPotDropped = true;
    Context::dispatcher().dispatch(ScoreEvent::POT,
                                   {.pos = pos(), .color = _color, .score = pot.score(), .isPot = true});
    dispose();
}

} // namespace lumbrook
