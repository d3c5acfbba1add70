#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class AimInput;
class Board;
class Bubble;
class CannonBubble;
class MatchingSystem;
class ShotFlight;
struct FlightEnd;

/// Runs the turn that each shot starts, and lets no other start before it is over:
///
/// aim (AimInput), flight (ShotFlight), landing and explosions (MatchingSystem), the drop of what is loose, the
/// obstacles' turn (ObstaclesSystem), another drop, and the end of the turn.
class ShootSystem : public Object {
public:
    /// Null outside a level.
    static ShootSystem* instance();

    explicit ShootSystem(Board& board) : _board(board) {}

    /// Fires towards a point of the stage, if a shot is possible.
    void shoot(Point target);
    /// The shot whose turn is running, even after it has landed; null between turns.
    const Ref<CannonBubble>& activeBubble() const { return _activeBubble; }
    /// Ignores touches, as during a pause. Setting it also ends an aim.
    bool disabled() const { return _disabled; }
    void setDisabled(bool disabled);

    /// Whether a multicolour that has become this bubble would now be part of a match.
    bool multicolorMatchCheck(const Bubble& newBubble) const;
    /// Pops that match.
    void multicolorMatch(const Bubble& newBubble);
    /// Takes away the bar of the finale's shots, which the ending shows.
    void removeBubbleTime();

    bool locked = false;         // The goals are done: touches only aim.
    int attachedBubbleColor = 0; // Of the bubble that the shot became; 0 until then.

protected:
    void setUp() override;
    void onDispose() override;

private:
    /// The launcher fills its sling again, whether or not it fired.
    void loadNextBubble();
    void onFlightOver(const FlightEnd& end);
    void dropBubbles();
    void executeBeforeNewBubbleActions();
    void dropAndUnlockShooting();
    void unlockShooting();
    void updateLids();

    Board& _board;
    Ref<AimInput> _input;
    Ref<ShotFlight> _flight;
    Ref<MatchingSystem> _matching;
    Ref<CannonBubble> _activeBubble;
    bool _disabled = true;
};

} // namespace lumbrook
