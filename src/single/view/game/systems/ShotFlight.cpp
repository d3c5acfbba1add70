/*
 * Carries a shot along its path frame by frame and tests what it meets in a fixed order: flies,
 * bubbles, walls, then the ceiling. The path holds the true position in stage coordinates, and the
 * shot is placed from it after each change. Every ending goes through finish, which hands the
 * outcome to the owner's callback; until then a bounce, a pierced bubble or a feather leaves the
 * flight running.
 */
#include "single/view/game/systems/ShotFlight.h"

#include "platform/runtime/Runtime.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"

namespace lumbrook {

namespace {

constexpr double FLY_REACH = Bubble::BUBBLE_SLOT_SIZE.x;
constexpr double ROCKET_HEADROOM = 30;

} // namespace

// The path reads the member _shot, as the parameter has been moved from by then. This relies on
// _shot being declared before _path.
ShotFlight::ShotFlight(Board& board, Ref<CannonBubble> shot, Callback<void(const FlightEnd&)> onEnd)
    : _board(board), _shot(std::move(shot)), _onEnd(std::move(onEnd)), _path(_shot->posGlobal(), _shot->angle) {}

void ShotFlight::setUp() {
    Object::setUp();
    runtime().on(Event::ENTER_FRAME, this, &ShotFlight::updateBubblePosition);
}

void ShotFlight::updateBubblePosition() {
    _path.advance();
    followPath();
    // A hit skips the wall and ceiling for this frame, even when the flight goes on.
    if (checkObstaclesCollision() || checkForBubblesCollision())
        return;
    checkForWallCollision();
    // A rocket that has blown up at a wall has landed once already.
    if (!isDisposed())
        checkForCeilingCollision();
}

void ShotFlight::followPath() {
    _shot->setPosition(_shot->parent()->globalToLocal(_path.position()));
}

bool ShotFlight::checkObstaclesCollision() {
    const auto fly = std::ranges::find_if(_board.flies, [&](const Ref<DisplayObject>& candidate) {
        return distance(candidate->position(), _path.position()) <= FLY_REACH;
    });
    if (fly == _board.flies.end())
        return false;
    (*fly)->dispose();
    // Erasing invalidates the iterator, so the fly is disposed first.
    _board.flies.erase(fly);
    // The fly takes the shot with it: it goes without bursting.
    _shot->dispose();
    finish({FlightEnd::Kind::Lost});
    return true;
}

bool ShotFlight::checkForBubblesCollision() {
    // A bubble already waiting to pop does not stop the shot.
    const Ref<Bubble> hit = _board.utils().checkBubbleCollision(_path.position());
    if (!hit || hit->toPop)
        return false;
    // Back to the position before the overlap, so that the search for a free cell starts from
    // outside the bubble that was hit.
    _path.stepBack();
    followPath();
    if (_shot->is(Bubble::ROCKET_TYPE))
        pierce(*hit);
    else if (hit->is(Bubble::FEATHER_TYPE))
        hit->activate(nullptr);
    else
        executeCollision(hit);
    return true;
}

void ShotFlight::checkForWallCollision() {
    if (!_path.bounceOffWall(_board.boardSpace))
        return;
    followPath();
    // The shot keeps a speed of its own beside the path's, so it is mirrored here as well: 6
    // becomes -6.
    _shot->speed.x = -_shot->speed.x;
    _shot->bounceOffWall();
    if (_shot->is(Bubble::ROCKET_TYPE))
        explode();
    GameEffects::playSound("bounce"); // A rocket's too, after its blast.
}

void ShotFlight::checkForCeilingCollision() {
    const Point position = _path.position();
    if (_shot->is(Bubble::ROCKET_TYPE)) {
        // With the top at 100, a rocket explodes at 129 but still flies at 130.
        if (position.y < _board.boardSpace.top() + ROCKET_HEADROOM)
            explode();
    } else if (!_board.isCageLevel()) {
        if (_board.globalToLocal(position).y < 0)
            executeCollision(nullptr);
    } else if (_path.bounceOffCeiling(_board.boardSpace)) {
        followPath();
        _shot->speed.y = -_shot->speed.y;
        _shot->bounceOffCeiling();
    } else if (position.y > _board.cannon().origin().y) {
        // Only a cage level's ceiling sends shots back down, so there a shot that falls below the
        // launcher is lost.
        lose();
    }
}

void ShotFlight::pierce(Bubble& hit) {
    // Any pierced bubble counts as a score, which the end of the turn uses for the lids of the
    // pots.
    _board.scoredThisTurn = true;
    if (hit.is(Bubble::CAGE_TYPE))
        explode();
    else if (hit.isLocked() || hit.is(Bubble::LOCK_TYPE))
        _board.utils().destroyLocked(hit.row(), hit.column());
    else
        hit.pop();
}

void ShotFlight::explode() {
    _shot->activate(nullptr);
    // No cell is reported, so the owner skips the matching and drops what is loose at once.
    finish({FlightEnd::Kind::Exploded});
}

void ShotFlight::lose() {
    _shot->popSilently();
    finish({FlightEnd::Kind::Lost});
}

void ShotFlight::executeCollision(Ref<Bubble> hit) {
    CellVO* cell = _board.grid().findNearestEmptySpot(_board.globalToLocal(_path.position()));
    if (!cell) {
        // With no free cell the shot bursts, yet the flight still counts as landed, with a null
        // cell and colour 0.
        _shot->burst();
        return finish({FlightEnd::Kind::Landed});
    }
    const Ref<Bubble> landed = _board.utils().attachBubble(_shot.get(), cell->row, cell->column);
    // In a cell taken by a cage the new bubble goes at once, but its cell and colour are still
    // reported.
    if (cell->isCageOccupied) {
        GameEffects::playSound("cageChainPop");
        landed->popSilently();
    }
    finish({FlightEnd::Kind::Landed, cell, std::move(hit), landed->color()});
}

void ShotFlight::finish(const FlightEnd& end) {
    // Disposed before the callback, so the flight is already over when the rest of the turn
    // begins, and updateBubblePosition can tell that it must not test the ceiling.
    dispose();
    _onEnd(end);
}

} // namespace lumbrook
