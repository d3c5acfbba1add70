#include "single/view/game/launcher/ShotPath.h"

#include "single/view/game/Bubble.h"

namespace lumbrook {

namespace {

constexpr double RADIUS = Bubble::BUBBLE_WALL_COLLISION_OFFSET;

} // namespace

ShotPath::ShotPath(Point origin, double angle) : _position(origin), _heading{-std::cos(angle), -std::sin(angle)} {
    if (_heading.y == -1)
        _heading.x = 0;
}

void ShotPath::advance() {
    _position = _position + _heading * Bubble::BUBBLE_SPEED;
}

void ShotPath::stepBack() {
    _position = _position - _heading * (Bubble::BUBBLE_SPEED / 2);
}

bool ShotPath::bounceOffWall(const Rectangle& playArea) {
    const double overshoot = _position.x - std::clamp(_position.x, playArea.left() + RADIUS, playArea.right() - RADIUS);
    if (overshoot * _heading.x <= 0)
        return false;
    // Back onto the wall's line, and as far down as a rising shot would have come: a shot that falls after the
    // ceiling of a cage goes on down by as much.
    _position.x -= overshoot;
    _position.y += std::abs(overshoot * _heading.y / _heading.x);
    _heading.x = -_heading.x;
    return true;
}

bool ShotPath::bounceOffCeiling(const Rectangle& playArea) {
    const double overshoot = playArea.top() + RADIUS - _position.y;
    if (overshoot <= 0 || _heading.y >= 0)
        return false;
    _position = _position - _heading * overshoot;
    _heading.y = -_heading.y;
    return true;
}

void ShotPath::turnDownAt(double ceilingY) {
    const double overshoot = ceilingY - _position.y;
    _position = {_position.x - _heading.x * overshoot, ceilingY};
    _heading.y = -_heading.y;
}

} // namespace lumbrook
