#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <deque>

namespace lumbrook {

class Board;
class ShootSystem;
struct TouchEvent;

/// Turns a touch into an aim and its release into a shot. A touch above the launcher aims at the finger; one below
/// it pulls the sling back.
class AimInput : public Object {
public:
    AimInput(Board& board, ShootSystem& shootSystem) : _board(board), _shootSystem(shootSystem) {}

    /// Forgets the aim under way.
    void clearAim();
    /// The aim under way began in the shooting zone, above the launcher.
    bool isTouchBegan() const { return _aim == Aim::Normal; }

    /// How far back in the touches a release looks for the point to fire at, so that a finger's slip as it lifts
    /// does not spoil the aim.
    std::size_t aimBufferRelease = 5;

protected:
    void setUp() override;

private:
    enum class Aim { None, Normal, Bottom };

    void onTouch(const TouchEvent& event);
    bool acceptsTouch(Point point);
    void beginAim(Point point);
    void release(Point point);
    void showAim(Point point);
    /// Forgets the aim, hides the guide and lets the arrows be touched again.
    void cancelAim();
    void endAiming();
    /// The guide shows faintly while a shot's turn runs.
    void dimGuideDuringShot();
    void trackTap();
    void remember(Point point);
    void setAim(Aim aim);

    Board& _board;
    ShootSystem& _shootSystem;
    Aim _aim = Aim::None;
    std::deque<Point> _touchBuffer; // The newest first.
};

} // namespace lumbrook
