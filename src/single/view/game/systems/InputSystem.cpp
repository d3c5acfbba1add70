/*
 * Decides what a touch on the board and a chosen booster lead to, by way of one mode.
 * ACTIVATE_HELPER either sends USE_HELPER on at once or, for the smash, enters smash mode and
 * waits for a target. There a hover highlights a bubble and a press picks it, which moves the mode
 * to waiting and sends USE_HELPER with the bubble. HELPER_USED, whichever booster it names,
 * returns to normal mode.
 */
#include "single/view/game/systems/InputSystem.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/CustomCursor.h"
#include "platform/data/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "single/controller/Context.h"
#include "single/events/HelperEvent.h"
#include "single/model/HelpersModel.h"
#include "single/view/GameApp.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/LevelTutorials.h"

namespace lumbrook {

namespace {

using H = HelpersModel;

// These hold the input in waiting mode until HELPER_USED arrives; the instant ones below leave the
// mode as it is.
constexpr std::string_view WAITING_HELPERS[] = {H::ROCKET, H::RAINBOW, H::FAIRY, H::UNDO};
constexpr std::string_view INSTANT_HELPERS[] = {H::EXTRA_MOVES_1, H::EXTRA_MOVES_2, H::EXTRA_MOVES_3};
constexpr double CROSSHAIR_ALPHA = 0.85;
constexpr double CROSSHAIR_SCALE = 0.8;
constexpr Point CROSSHAIR_OFFSET{-22, -22};

Owner current;

} // namespace

InputSystem* InputSystem::instance() {
    return static_cast<InputSystem*>(current.get());
}

void InputSystem::setUp() {
    Object::setUp();
    current = Owner(this);
    Context::dispatcher().on(HelperEvent::ACTIVATE_HELPER, this, &InputSystem::onActivateHelper);
    Context::dispatcher().on(HelperEvent::HELPER_USED, this, [this] { setMode(NORMAL_MODE); });
    currentStage().on(TouchEvent::TOUCH, this, &InputSystem::onTouchBoard);
}

// setMode() takes the cross-hair away only when it leaves smash mode, so the cursor is also
// removed here whatever the mode was. The base class comes last.
void InputSystem::onDispose() {
    Context::soundsManager().stopSound("arrowAim");
    setMode(NORMAL_MODE);
    CustomCursor::removeCustomCursor(&Context::root());
    Object::onDispose();
}

void InputSystem::setMode(Mode mode) {
    // The old mode is tested while the new one is already stored. Entering smash mode twice
    // therefore clears the first cross-hair before it sets another.
    if (std::exchange(_mode, mode) == SMASH_MODE) {
        CustomCursor::removeCustomCursor(&Context::root());
        setHighlighted(nullptr);
    }
    if (mode != SMASH_MODE)
        return;
    _board.cannon().hideGuide();
    // Held by its top left corner: the offset brings its centre under the pointer.
    const auto crosshair = make<Image>(Context::assetsManager().getTexture("helpers/crosshair"));
    crosshair->alpha = CROSSHAIR_ALPHA;
    crosshair->setScale(CROSSHAIR_SCALE);
    CustomCursor::setCustomCursor(&Context::root(), crosshair, CROSSHAIR_OFFSET, true);
}

void InputSystem::onActivateHelper(const HelperEvent& event) {
    const bool waits = std::ranges::count(WAITING_HELPERS, event.helper) > 0;
    if (event.helper == H::SMASH)
        setMode(SMASH_MODE);
    else if (waits)
        setMode(WAITING_MODE);
    // The smash is in neither list: its USE_HELPER has to carry a bubble, so onBubbleDown() sends
    // it. A name that is in no list does nothing.
    if (waits || std::ranges::count(INSTANT_HELPERS, event.helper) > 0)
        Context::dispatcher().dispatch(HelperEvent::USE_HELPER, {.helper = event.helper});
}

void InputSystem::onTouchBoard(const TouchEvent& event) {
    if (_mode != SMASH_MODE || locked || disabled || _board.engineRunning())
        return;
    // Without a valid target nothing changes, and the last highlight stays.
    const Ref<Bubble> target = findTarget(event.touch);
    if (!target)
        return;
    if (event.touch.phase == TouchPhase::Hover) {
        setHighlighted(target);
    } else if (event.touch.phase == TouchPhase::Began) {
        Context::soundsManager().stopSound("arrowAim");
        GameEffects::playSound("arrowShoot");
        // The snapshot must come before onBubbleDown(), which sets the smash going, so that an
        // undo finds the board as it was before the blow.
        _board.utils().createBoardSnapshot();
        onBubbleDown(target);
        setHighlighted(nullptr);
        // The undo gives the booster back.
        if (std::optional<BoardSnapshot>& save = _board.utils().save()) {
            save->helper = H::SMASH;
            save->unlock = true;
        }
    }
}

Ref<Bubble> InputSystem::findTarget(const Touch& touch) const {
    const Point point = touch.locationIn(&_board);
    // A tutorial's area is measured from the board's first column and from the top of the stage.
    const std::optional<Rectangle> area = LevelTutorials::allowedShootingArea();
    const Point inArea = point + Point{Bubble::BUBBLE_SLOT_SIZE.x, _board.y};
    if (area && !(inArea.x >= area->left() && inArea.x <= area->right() && inArea.y >= area->top() &&
                  inArea.y <= area->bottom()))
        return nullptr;
    // Cell positions are centres, so rounding finds the nearest one. The row comes first because
    // the x of column 0 is looked up for that row. If slots were 40 wide and the row began at 20,
    // a touch at 95 would give 75 / 40 = 1.875, column 2.
    const int row = roundToInt(point.y / Bubble::BUBBLE_SLOT_SIZE.y);
    const int column = roundToInt((point.x - _board.grid().getCellPosition(row, 0).x) / Bubble::BUBBLE_SLOT_SIZE.x);
    const Ref<Bubble> bubble = _board.grid().bubbleAt(row, column);
    return bubble && bubble->isHelperDestroyable() ? bubble : nullptr;
}

void InputSystem::setHighlighted(Ref<Bubble> bubble) {
    // Hover events repeat while the pointer stays on one bubble; without this check the sound
    // would start again with each of them. Null just removes the highlight.
    if (bubble == _highlighted)
        return;
    if (_highlighted)
        _highlighted->removeHighlight();
    _highlighted = std::move(bubble);
    if (_highlighted) {
        Context::soundsManager().stopSound("arrowAim");
        GameEffects::playSound("arrowAim");
        _highlighted->highlight();
    }
}

void InputSystem::onBubbleDown(const Ref<Bubble>& bubble) {
    // A bubble in motion is refused and smash mode stays on, so the player can pick again.
    if (_mode != SMASH_MODE || isTweening(bubble))
        return;
    // Leaving smash mode before the event makes onTouchBoard() ignore further presses while the
    // strike is under way.
    setMode(WAITING_MODE);
    Context::dispatcher().dispatch(HelperEvent::USE_HELPER, {.helper = H::SMASH, .helperBubble = bubble});
}

} // namespace lumbrook
