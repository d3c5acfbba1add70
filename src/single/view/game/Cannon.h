#pragma once

#include "platform/display/Sprite.h"
#include "single/view/game/launcher/LauncherState.h"

#include <numbers>

namespace lumbrook {

class AnimationClip;
class Board;
class CannonBubble;
class Character;
class GuideLine;
class SwapArrows;
struct GameEvent;
struct KeyboardEvent;

/// The slingshot under the board, with its mascot, its guide and its count of shots. It holds two bubbles: the
/// first, at its origin, is fired next.
class Cannon : public Sprite {
public:
    static constexpr Point ANGLE_LIMIT{21, 159}; // Degrees: the furthest aim to the left and to the right.
    /// No colour stays away from the launcher for more draws than this less one. Each launcher sets it from its
    /// level's number of colours; a number without a length of its own keeps the last level's.
    static inline int COLOR_CYCLE_LENGTH = 5;
    /// How often one colour may be dealt in a row before a plain draw must change it.
    static constexpr int MAX_IN_ROW = ColorDealer::MAX_IN_ROW;

    /// Completes the board, which takes the launcher and the layer `frame` into which its bubbles fall.
    Cannon(Board& board, Ref<Sprite> frame) : _board(board), _frame(std::move(frame)) {}

    // Each may be null.
    const Ref<CannonBubble>& firstBubble() const { return _firstBubble; }
    const Ref<CannonBubble>& secondBubble() const { return _secondBubble; }
    /// The one fired last, which can still be read after it has landed.
    const Ref<CannonBubble>& shotBubble() const { return _shotBubble; }
    /// The one being fired, from the shot until the load that follows it or until shots come back.
    const Ref<CannonBubble>& activeBubble() const { return _activeBubble; }

    /// The level's preset colours still to come, with the special shots queued at their head.
    std::deque<ColorDealer::Preset>& presetBubbles() { return _dealer.presetBubbles; }
    /// The colours dealt lately, the oldest first; the last of them, and how often in a row it came.
    std::deque<int>& lastUsedColors() { return _dealer.lastUsedColors; }
    int& lastUsed() { return _dealer.lastUsed; }
    int& inARow() { return _dealer.inARow; }

    /// Made on the first aim, on the first call, or when a tutorial borrows the launcher's parts.
    GuideLine& guide();
    bool hasGuide() const { return _guide != nullptr; }
    SwapArrows& swapArrows() const { return *_swapArrows; }
    /// The count of shots, to which icons fly.
    const Ref<Sprite>& movesLeftBar() const { return _movesLeftBar; }
    /// The launcher's origin and the middle of that count, on the stage.
    Point origin() const { return localToGlobal({}); }
    Point movesLeftCenter() const;

    /// Whether a touch at a point of the stage aims at that point, and whether it pulls the sling back from below.
    bool isShootLocationPermitted(Point target) const;
    bool isBottomShootLocationPermitted(Point target) const;
    /// In radians: a quarter turn is straight up, and less is to the left.
    double angle() const { return _angle; }
    void aim(Point touchPos);
    void setAngle(double degrees);

    /// Whether shoot() would fire towards a point of the stage.
    bool canShoot(Point touchPos) const;
    /// Takes a move and lets the first bubble go towards a point of the stage. Null when it refuses: no shots left,
    /// a bubble already out or on its way into the sling, or a point outside the aiming band.
    Ref<CannonBubble> shoot(Point touchPos);
    /// Fills the places that a shot has emptied.
    void load();
    void swapBubbles();
    /// Brings a swap that is under way to its end at once.
    void finishSwap();
    /// Makes the next `qty` shots special ones, which with `addMoves` cost nothing.
    void loadSpecial(BubbleTypes::Type type, int qty = 1, bool addMoves = true);
    /// A racoon has eaten it.
    void removeFirstBubble();
    /// Fires all the remaining shots into the pots.
    void autoShoot();

    /// Replaces loaded colours that have left the board, and shows the guide in the new one.
    void checkColors();
    /// The replacing alone.
    void checkPoolColors();
    void showGuide();
    void hideGuide();
    /// Lends the slingshot to a tutorial's panel, where it keeps its place on the screen. Passing the launcher itself
    /// takes it back, as a shot does. The path and the shift are drawn only by a browser's panel, so `showPath` and
    /// `offsetX` change nothing here.
    void moveSlingshotParts(Ptr<Sprite> container, bool showPath = false, double offsetX = 0);

    /// Moves the launcher, placed by the layout, along with the board's offset on the stage.
    void onResize();

    LauncherState state() const;
    void restore(const LauncherState& state);

    std::optional<double> lockedAngle; // Degrees. A tutorial sets it, and every aim then takes it.
    bool aimFromBottom = false;

protected:
    void setUp() override;
    void onDispose() override;

private:
    void createParts();
    /// Whether the slingshot's parts are the launcher's own children, and not lent to a tutorial.
    bool isAtHome() const;
    /// Puts the loaded bubble with the slingshot's parts, and the next one beside them.
    void seatBubbles();
    /// Turns the slingshot and its elastic to the aim.
    void turnSling();
    void onKeyDown(const KeyboardEvent& event);
    void replaceFirst(BubbleTypes::Type type, int color);
    void replaceSecond(BubbleTypes::Type type, int color);
    void loadFirst();
    void loadSecond();
    /// Makes the next bubble the special shot queued at the head of the presets.
    void convertSecond();
    void onLoaded();
    void onSwapped();
    int getRandomColor();
    void updateGuideLineColor();
    void onBubblesLeftChange(const GameEvent& event);
    void snapElastic(double fps);
    void shootRemaining();

    Board& _board;
    Ref<Sprite> _frame; // Until the board has it.
    Ref<Sprite> _parts; // What a tutorial borrows: the guide, the slingshot, its count and the loaded bubble.
    Ref<Sprite> _sling; // What turns with the aim.
    Ref<AnimationClip> _elastic;
    Ref<Character> _character;
    bool _isShootingRemaining = false; // The finale's chain of shots is under way.
    Ref<GuideLine> _guide;
    Ref<SwapArrows> _swapArrows;
    Ref<Sprite> _movesLeftBar;
    Point _nextPosition;

    Ref<CannonBubble> _firstBubble;
    Ref<CannonBubble> _secondBubble;
    Ref<CannonBubble> _shotBubble;
    Ref<CannonBubble> _activeBubble;
    ColorDealer _dealer;

    enum class Activity { None, Loading, Swapping };
    Activity _activity = Activity::None;
    double _angle = std::numbers::pi / 2;
    bool _isAutoShooting = false;
    int _shotCounter = 0;
};

} // namespace lumbrook
