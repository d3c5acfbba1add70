#pragma once

#include "single/controller/SetupMap.h"
#include "single/view/game/board/BoardGrid.h"

namespace lumbrook {

class Board;
class PhysicsBody;
class PhysicsWorld;
class Pot;

/// The physics world in which loose bubbles fall, and the pots that catch them. It works in stage coordinates.
class DropSystem : public Object {
public:
    /// Units a second on each axis that a falling bubble may not exceed. The finale's shots may.
    static constexpr double velocityThreshold = 630 * SetupMap::RATIO;

    explicit DropSystem(Board& board) : _board(board) {}

    /// Builds the world, its walls and the pots as play starts, when the board has been laid out. Once is enough,
    /// however often it is called.
    void createPhysicSpace();
    /// Null until createPhysicSpace().
    PhysicsWorld* physicSpace() const { return _physicSpace.get(); }
    /// Gives a bubble a falling body where it stands. The speed of a `remaining` one, a shot of the finale, is not
    /// limited.
    Ref<PhysicsBody> dropBubble(Bubble& bubble, Point velocity, bool remaining = false);
    void forget(const Bubble& bubble);
    /// In the order in which they started to fall.
    BubbleList droppedBubbles() const;
    bool isAnythingFalling() const { return !_falling.empty(); }
    /// Whether every ball still falling lies in a pot whose lid has closed over it, where only the lid's going lets
    /// it in.
    bool isWaitingOnLids() const;
    /// Moves everything on by a frame and lets the pots catch.
    void update();
    /// Lets each pot catch what has come down to it, in the order in which things started to fall.
    void checkPotFall();

    /// From left to right; empty before createPhysicSpace().
    const std::vector<Ref<Pot>>& pots() const { return _pots; }
    /// Puts on the next pair of lids, the outer ones first.
    void coverPots();
    /// Takes off one pair, the inner ones first.
    void unCoverPots();
    /// Takes off all the lids for the finale. The side pots then pay as much as the best one that the lids led to.
    void unCoverAllPots();
    /// The pots outlive the world they stand in until the board has taken their lids off.
    void disposePots();

protected:
    void setUp() override;
    void onDispose() override;

private:
    /// What goes with a falling body: the bubble it carries, and whether it is one of the finale's shots, which
    /// fly faster than anything else may fall.
    struct Falling {
        Ref<Bubble> graphic;
        bool remaining = false;
    };

    void potCoverInteractionListener(PhysicsBody& lid, PhysicsBody& bubble);
    void potInteractionListener(PhysicsBody& post, PhysicsBody& bubble);
    void steer(const Falling& falling);

    Board& _board;
    Ref<PhysicsWorld> _physicSpace;
    std::vector<Ref<Pot>> _pots;
    std::vector<Falling> _falling;
};

} // namespace lumbrook
