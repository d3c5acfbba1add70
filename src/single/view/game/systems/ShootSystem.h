#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class AimInput;
class AnimationClip;
class DisplayObject;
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

    /// Fires towards a point of the stage, if a shot is possible, and has the launcher load whether or not it fired.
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
    /// The finale of a won level, once the board has fallen: with shots left its banner plays over the dimmed
    /// screen and the bar of the finale's shots shows, and then the launcher fires them all into the pots.
    void emptyPool();
    /// Takes away the bar of the finale's shots, if it shows.
    void removeBubbleTime();
    /// The obstacles' turn, once the board is quiet; the end of the turn follows.
    void executeBeforeNewBubbleActions();

    bool locked = false;         // The goals are done: touches only aim.
    int attachedBubbleColor = 0; // Of the bubble that the shot became; 0 until then.

protected:
    void setUp() override;
    void onDispose() override;

private:
    /// Unless a shot's turn is running: the undo's step, then the launcher's shot, if it fires one, and its flight.
    void fire(Point target);
    /// The launcher fills its sling again, whether or not it fired.
    void loadNextBubble();
    void onFlightOver(const FlightEnd& end);
    void dropBubbles();
    void dropAndUnlockShooting();
    void unlockShooting();
    void updateLids();
    /// The finale's banner has played, or has had its time.
    void onGrandFinaleComplete();
    void removeGrandFinaleAnimation();
    void addBubbleTime();
    void startShooting();

    Board& _board;
    Ref<AimInput> _input;
    Ref<ShotFlight> _flight;
    Ref<MatchingSystem> _matching;
    Ref<CannonBubble> _activeBubble;
    bool _disabled = true;
    Ref<AnimationClip> _grandFinale; // The banner, while it plays.
    Ref<DisplayObject> _bubbleTime;
};

} // namespace lumbrook
