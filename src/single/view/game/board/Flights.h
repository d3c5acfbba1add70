#pragma once

#include "platform/runtime/Callback.h"
#include "single/view/game/board/BoardGrid.h"

namespace lumbrook {

class AnimationClip;
class Board;
class Tween;
struct Ease;

/// The fireflies and butterflies on their way from the element that let them out to the bubbles they act on.
class Flights : public Object {
public:
    explicit Flights(Board& board) : _board(board) {}

    /// Marks and returns every bubble in view that a firefly of a colour can take.
    BubbleList getFireflyCandidates(int color);
    /// Returns the flight's length in frames. On arrival the target thaws if frozen, and otherwise explodes.
    int flyFireflyAround(const Bubble& source, const Ref<Bubble>& target);

    /// Marks and returns random plain bubbles in view.
    BubbleList getButterflyCandidates(int amount = 3);
    void flyButterflyAround(const Bubble& source, const Ref<Bubble>& target);
    /// Sends a butterfly off the top of the screen, at a pace in frames per unit of its curved way, or of the
    /// straight way when a bubble lets its own butterfly go.
    void takeOffButterfly(const Ref<AnimationClip>& butterfly, double pace, Ease ease, bool isPacedStraight = false);
    bool areButterfliesFlying() const { return !_butterflies.empty(); }
    /// The clips in flight.
    const std::vector<Ref<AnimationClip>>& butterflies() const { return _butterflies; }
    const std::vector<Ref<AnimationClip>>& fireflies() const { return _fireflies; }
    /// A butterfly that has flown off is gone.
    void clearButterfly(const Ref<AnimationClip>& butterfly);

    /// Removes everything that is still on its way to a bubble.
    void clear();
    /// Lets go of the lists of what flies, leaving the clips as they are.
    void forgetAll();

protected:
    void onDispose() override;

private:
    Ref<AnimationClip> launch(std::string_view clipName, const Bubble& source, double scale);
    Tween& fly(const Ref<AnimationClip>& clip, Point end, double pace, double scale, Action onStep = {},
               bool isPacedStraight = false);
    void onFireflyArrived(const Ref<AnimationClip>& firefly, Bubble& target);
    void endFirefly(const Ref<AnimationClip>& firefly);
    void flyButterflyTo(const Ref<AnimationClip>& butterfly, const Ref<Bubble>& target);
    /// Sends the butterfly on to a new target, or away when there is none. Whether there was one.
    bool changeLandBubble(const Ref<AnimationClip>& butterfly);
    void onButterflyFlyComplete(const Ref<AnimationClip>& butterfly, Bubble& target);

    Board& _board;
    std::vector<Ref<AnimationClip>> _fireflies;
    std::vector<Ref<AnimationClip>> _butterflies;
};

} // namespace lumbrook
