#pragma once

#include "platform/tween/Timer.h"
#include "single/view/game/Bubble.h"

namespace lumbrook {

class BoardGrid;

/// The base of everything on the board that is more than a colour bubble, with the steps that they share.
///
/// An element may wear one clip. The clip is its child, so it moves, hides and falls with it, unless it is worn on the
/// board's animations layer, above every bubble; there it stays put, and rides inside the element only while the
/// element is moved to another cell.
class Element : public Bubble {
public:
    /// Of a type, colour and cell, on the container given.
    Element(int color, Ptr<Sprite> container, int row, int column, Type type);

    AnimationClip* animation() const override { return _clip.get(); }

protected:
    struct FrameRange {
        int least = 0;
        int most = 0;

        Duration pick() const;
    };
    enum class Wear { OverPicture, InsteadOfPicture };
    enum class Layer { Own, Animations };
    /// The point that a clip's offset is measured from: the middle of the picture, or the bubble's own place, its
    /// cell's point, which lies 4 units below the picture's middle.
    enum class From { Picture, Place };
    enum class Holds { Turn, OfferOfShots };

    // An effect that waits for a clip ends after this long in any case. A blast's limit is kept by the clock, so that
    // it holds when frames fall behind.
    static constexpr std::int64_t BLAST_TIME_LIMIT_MILLIS = 4000;
    static constexpr std::int64_t CHANGE_TIME_LIMIT_MILLIS = 800;

    void onDispose() override;
    void updateBubble(std::string_view resourceName) override;

    static BoardGrid& grid();
    /// Makes an object and enters it in the grid.
    static Ref<Bubble> create(const BubbleObject& record);
    /// One of the colours that are still in play.
    static int randomColor();
    /// The empty cells that touch a bubble, apart from those of a cage's chain unless `withChains`.
    static std::vector<CellVO*> findFreeCells(bool withChains = false);
    /// Puts something above the board and the launcher, at a point of the stage.
    static void addAboveBoard(const Ref<DisplayObject>& object, Point pos);

    bool isInGrid() const;
    bool isInView() const;
    /// Whether it acts between these two shots: it was in view at the last turn too, and is not about to go.
    bool canTakeTurn();
    /// Frees its cell but stays on show, above its neighbours, for a last effect.
    void leaveGrid();
    /// Leaves the grid and puts a new object into its cell, underneath itself.
    Ref<Bubble> giveWayTo(Type type, int color);
    /// A cocoon only cracks under a blow, so a second one follows. Does nothing for other bubbles.
    void strikeAgainIfCocoon(const Ref<Bubble>& target);

    /// Takes the place of the clip worn so far, `offset` from the point given. A clip worn on the animations layer from
    /// the bubble's place rides inside it, while it is moved or falls, at the same offset from the picture's middle. If
    /// the clip is missing, the picture stays on show.
    void wearClip(std::string_view clipName, Wear wear, int fps = 0, Point offset = {}, Layer layer = Layer::Own,
                  From from = From::Picture);
    /// Disposes of the clip and shows the picture.
    void takeOffClip();
    /// Ends the idle calls, the clip's tweens and what was to follow its sequence, and disposes of it.
    void removeClip();
    void showPicture(bool isShown);
    /// Plays a sequence once, or all of the clip. `then` runs at its end, or shortly if there is no clip, unless
    /// another sequence has been started.
    void play(std::string_view sequence = {}, Action then = {});
    void playLooping(std::string_view sequence);
    /// Stands on the first frame of a sequence.
    void restOn(std::string_view sequence);

    /// Calls playIdleAnimation() after a pause, and from then on after each of the `later` ones, while in view.
    void startIdling(FrameRange first, FrameRange later);
    /// Pivots the clip at the point of the picture given from its top left corner; wearClip() takes the picture's own.
    void pivotClip(Point pivot);
    /// Where the clip stands: inside the element, or on the board's animations layer over the same spot.
    void putClip(Layer layer);
    /// While the clip rides inside it, it keeps to the element; it goes back to its layer at the new cell.
    void moveBubble(int row, int column, Point destination, Action onComplete = {}, double moveTime = 10,
                    double delay = 0, Ease ease = ease::LINEAR) override;
    void clearIdleAnimation() override;
    void playIdleAnimation() override { play("idle"); }

    /// A goal item lets its clip go: it plays "collect" on the current screen, over the board and the bars, and then
    /// "flight" on its way to the tasks bar. `landing` is where its centre lands, from the middle of the goal's
    /// picture.
    void sendToTasksBar(double arrivalScale, Point landing, Holds holds);

    Ref<AnimationClip> _clip;
    Timer animationTimeout; // The safety limit of a clip that the turn waits for.

private:
    void startSequence(std::string_view sequence, bool loops, bool isPlaying, Action then);
    void flyToTasksBar(AnimationClip& clip, double arrivalScale, Point landing);
    void onIdleTime();
    Point clipSpot(Layer layer) const;

    Action _afterSequence;
    FrameRange _idlePause;
    bool _isPictureShown = true;
    Point _clipOffset; // From the point of `_clipFrom`.
    From _clipFrom = From::Picture;
    Layer _clipLayer = Layer::Own; // Where it is worn when the element stands still.
};

} // namespace lumbrook
