/*
 * Follows touches on the stage from press to release. onTouch filters a touch, starts an aim if it
 * may, stores its points, turns the cannon, fires on release, and last brings the guide and the
 * swap arrows in line with the aim. Between touch events, trackTap goes on storing the finger's
 * place once a frame. The shot goes to the oldest stored point, not to the one where the finger
 * lifted. The cannon's aimFromBottom mirrors the kind of aim and is what GuideLine reads.
 */
#include "single/view/game/systems/AimInput.h"

#include "core/managers/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Runtime.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/view/game/Board.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/LevelTutorials.h"
#include "single/view/game/launcher/GuideLine.h"
#include "single/view/game/launcher/SwapArrows.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

// In degrees, unlike GuideLine::angle, where straight up is pi / 2.
constexpr double STRAIGHT_UP = 90;
constexpr double GUIDE_ALPHA_DURING_SHOT = 0.5;

} // namespace

void AimInput::setUp() {
    Object::setUp();
    currentStage().on(TouchEvent::TOUCH, this, &AimInput::onTouch);
    runtime().on(Event::ENTER_FRAME, this, &AimInput::trackTap);
}

// The order matters: the aim must exist before its first point is stored, and a release needs the
// stored points and the aim that showAim left at the previous touch.
void AimInput::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    dimGuideDuringShot();
    if (!acceptsTouch(touch.position))
        return;
    Cannon& cannon = _board.cannon();
    // A press while shooting is locked starts no aim, so the rest of that touch can turn the
    // cannon but not fire, even if the lock goes in the meantime.
    if (touch.phase == TouchPhase::Began && !_shootSystem.locked)
        beginAim(touch.position);
    if (_aim != Aim::None)
        remember(touch.position);
    if (!cannon.swapArrows().isMouseOver())
        cannon.aim(touch.position);
    if (touch.phase == TouchPhase::Ended)
        release(touch.position);
    showAim(touch.position);
}

bool AimInput::acceptsTouch(Point point) {
    if (InputSystem::instance()->mode() != InputSystem::NORMAL_MODE)
        return false;
    // While a tutorial names an area, it replaces the checks on the shoot system, the engine and
    // the panels. A touch outside it still turns the cannon, but goes no further.
    const std::optional<Rectangle> area = LevelTutorials::allowedShootingArea();
    if (!area)
        return !_shootSystem.disabled() && !_board.engineRunning() && Context::popUpManager().panelsNo() == 0;
    // Edges included.
    const bool isInside =
        point.x >= area->left() && point.x <= area->right() && point.y >= area->top() && point.y <= area->bottom();
    if (!isInside)
        _board.cannon().aim(point);
    return isInside;
}

// The upper zone wins where both permit the point. A press in neither leaves the aim and the
// stored points as they were.
void AimInput::beginAim(Point point) {
    if (_board.cannon().isShootLocationPermitted(point))
        setAim(Aim::Normal);
    else if (_board.cannon().isBottomShootLocationPermitted(point))
        setAim(Aim::Bottom);
    else
        return;
    _touchBuffer.clear();
}

void AimInput::release(Point point) {
    Cannon& cannon = _board.cannon();
    // An aim from above fires wherever the finger lifts; one from below fires only if it lifts in
    // the lower zone, so that leaving that zone cancels the shot.
    const bool isAimed = _aim == Aim::Normal || (_aim == Aim::Bottom && cannon.isBottomShootLocationPermitted(point));
    if (isAimed && !_touchBuffer.empty()) {
        // The back is the oldest of at most aimBufferRelease points. If a finger rests at A and
        // then slips over B to lift at C, the buffer holds C, B, A, A, A, and the shot goes to A.
        const Point target = _touchBuffer.back();
        _touchBuffer.clear();
        if (!cannon.swapArrows().isMouseOver())
            _shootSystem.shoot(target);
    }
    cancelAim();
    endAiming();
}

void AimInput::showAim(Point point) {
    Cannon& cannon = _board.cannon();
    SwapArrows& arrows = cannon.swapArrows();
    if (_aim == Aim::None)
        return endAiming();
    const bool isInZone =
        _aim == Aim::Normal ? cannon.isShootLocationPermitted(point) : cannon.isBottomShootLocationPermitted(point);

    // The arrows stay touchable only until an aim has shown. After that, leaving the zone merely
    // ends the display: _aim remains, and the guide returns when the finger comes back.
    if (isInZone && !arrows.isMouseOver()) {
        cannon.guide().visible = true;
        // Once the level is won, an aim from above leaves the arrows and the settings as they are.
        if (_aim == Aim::Normal && _board.gameIsEnding)
            return;
    } else if (!isInZone && arrows.touchable) {
        setAim(_aim == Aim::Normal ? Aim::Bottom : Aim::Normal); // A press has slid off the arrows.
    } else {
        return endAiming();
    }
    // Keeps a finger that slides over the arrows while aiming from pressing them; cancelAim undoes
    // it.
    arrows.touchable = false;
    Context::dispatcher().dispatch(GameEvent::AIMING_START);
}

void AimInput::dimGuideDuringShot() {
    if (Cannon& cannon = _board.cannon(); cannon.hasGuide())
        cannon.guide().alpha = _shootSystem.activeBubble() ? GUIDE_ALPHA_DURING_SHOT : 1;
}

void AimInput::endAiming() {
    Cannon& cannon = _board.cannon();
    if (cannon.hasGuide())
        cannon.guide().visible = false;
    // Sent for any accepted touch without an aim, and more than once around a release, so
    // listeners have to cope with repeats.
    Context::dispatcher().dispatch(GameEvent::AIMING_END);
    if (!_board.gameIsEnding && !cannon.lockedAngle)
        cannon.setAngle(STRAIGHT_UP);
}

// Unlike cancelAim, leaves the guide and the arrows as they are.
void AimInput::clearAim() {
    setAim(Aim::None);
}

void AimInput::cancelAim() {
    setAim(Aim::None);
    if (_board.cannon().hasGuide())
        _board.cannon().guide().visible = false;
    _board.cannon().swapArrows().touchable = true;
}

void AimInput::trackTap() {
    if (_aim == Aim::None)
        return;
    dimGuideDuringShot();
    // Repeats the newest point, so that a finger at rest, which sends no events, fills the buffer
    // and pushes older places out within a few frames.
    if (!_touchBuffer.empty())
        remember(_touchBuffer.front());
}

void AimInput::remember(Point point) {
    _touchBuffer.push_front(point);
    // With aimBufferRelease at 0 the buffer stays empty, and a release then fires nothing.
    _touchBuffer.resize(std::min(_touchBuffer.size(), aimBufferRelease));
}

// The one place that changes _aim, so that the cannon's flag cannot fall out of step with it.
void AimInput::setAim(Aim aim) {
    _aim = aim;
    _board.cannon().aimFromBottom = aim == Aim::Bottom;
}

} // namespace lumbrook
