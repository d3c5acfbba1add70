#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "single/model/vos/BubbleObject.h"
#include "single/model/vos/GridPos.h"

namespace lumbrook {

class AnimationClip;
class Board;
class BoardUtils;
class Bubble;
class Image;
class PhysicsBody;
class PhysicsWorld;
class Pot;
struct CellVO;

using BubbleList = std::vector<Ref<Bubble>>;

/// A plain colour bubble, and the base of everything else that sits on the board, waits in the launcher or falls.
///
/// It adds itself to its container and stands on its cell; whoever makes it registers it in the grid. It ends by
/// popping, by falling into a pot, or silently. The turn picks elements by type() and calls the hooks below. A hook's
/// result is a wait in frames; an effect of unknown length holds BoardUtils' animation queue instead.
class Bubble : public Sprite, public BubbleTypes {
public:
    static constexpr Point BUBBLE_SLOT_SIZE{68, 60};
    static constexpr double COLLISION_OFFSET = 47; // A shot hits a bubble whose centre is closer than this.
    static constexpr double BUBBLE_WALL_COLLISION_OFFSET = BUBBLE_SLOT_SIZE.x / 2;
    static constexpr double BUBBLE_SPEED = 34; // Of a shot, per frame.

    Bubble(int color, Ptr<Sprite> container, int row = 0, int column = 0, Type type = NORMAL_TYPE);

    Type type() const { return _type; }
    template <class... Types>
    bool is(Types... types) const {
        return isAnyOf(_type, types...);
    }
    /// Also redraws it.
    void setType(Type type);
    /// Changes the type but not the picture.
    void fakeBubbleType(Type type) { _type = type; }
    /// Shows the texture "bubble/" + `resourceName` without changing the type.
    void fakeBubbleImage(std::string_view resourceName) { updateBubble(resourceName); }

    int color() const { return _color; }
    /// Leaves the picture as it is; recolor() redraws it too.
    void setColor(int color) { _color = color; }
    void recolor(int color);
    // A half bubble has two colours.
    virtual int color1() const { return _color; }
    virtual int color2() const { return _color; }

    int row() const { return _row; }
    int column() const { return _column; }
    GridPos place() const { return {_row, _column}; }
    /// The main picture; null once the bubble is disposed.
    const Ref<Image>& asset() const { return _bubble; }
    /// The clip that an element wears, a child of the bubble; null for a plain bubble.
    virtual AnimationClip* animation() const { return nullptr; }
    /// The centre of the main picture on the stage.
    Point pos() const;
    /// The bubble's own position on the stage.
    Point posGlobal() const;
    /// The bubble's position in its parent.
    Point posLocal() const { return {x, y}; }
    /// The centre of the main picture, in the bubble's own frame.
    virtual Point center() const;
    /// Forgets the container that it was made for.
    void clearContainer() { _container.reset(); }

    State state() const { return _state; }
    void setState(State state);
    bool isLocked() const { return _state == LOCKED_STATE; }
    bool isFrozen() const { return _state == FROZEN_STATE; }
    bool isBitten() const { return _state == MOSQUITO_STATE; }
    bool isButterflied() const { return _state == BUTTERFLY_STATE; }
    /// Ice holds it where it is.
    bool isBlocking() const { return isFrozen(); }
    /// A plain bubble in no state, which a swapper may move.
    bool isMovable() const { return is(NORMAL_TYPE) && _state == NO_STATE; }
    void freeze();
    virtual void defrost();
    /// Starts the countdown at whose end the bubble turns to stone.
    void bite();
    void countdownMosquito();
    /// Seats a butterfly on the bubble for a number of turns.
    void seatButterfly(const Ref<AnimationClip>& butterfly, int turns);
    /// Turns left for a butterfly that sits here or is on its way; 0 when none is counted.
    int butterflyCountdown() const { return _butterflyCountdown.value_or(0); }
    void setButterflyCountdown(int turns) { _butterflyCountdown = turns; }
    /// One turn less for a butterfly that sits here or is on its way.
    void countdownButterfly();
    /// A butterfly whose turns are over flies off. A count that was never set never ends.
    void checkButterflyCounter();

    bool isProtected() const { return _isProtected || _isCovered; }
    /// A protector guards it.
    bool isProtectSet() const { return _isProtected; }
    /// A closer's lid is over it.
    bool isCoverSet() const { return _isCovered; }
    void protect() { _isProtected = true; }
    void unprotect() { _isProtected = false; }
    void cover() { _isCovered = true; }
    void uncover() { _isCovered = false; }

    bool hasKey() const { return _hasKey; }
    /// Shows the key on its picture, or its own picture again.
    void setHasKey(bool hasKey);

    bool isMatchable() const;
    /// By a blast or a fire.
    bool isDestroyable() const;
    /// By a crystal ball.
    bool isChangeable() const;
    /// By the smash booster.
    bool isHelperDestroyable() const { return !is(CAGE_TYPE, PROTECTED_SPACE_TYPE); }
    bool isColorTaskCompatible() const { return isColorTaskType(_type); }
    /// A colour bubble and nothing more: no element, no state.
    bool isPlain() const { return is(NORMAL_TYPE) && _state == NO_STATE; }

    /// Plays its pop, scores and disposes of it.
    virtual void pop(int matchLength = 1);
    /// Lets go of the clips of its own that stand or fly apart from it. Called before an undo or a clearing of the
    /// board disposes of it silently.
    virtual void disposeAnimation() {}
    /// The pop without its sound, its score and its count for the goals.
    void popSilently();
    void disposeSilently();
    /// Leaves the grid and starts to fall, once.
    virtual void drop();
    /// Gives it a falling body where it stands on the stage; the body joins `space` when there is one.
    void createPhysicBody(PhysicsWorld* space);
    /// Moves into the falling layer as a body of the physics world.
    void startFalling(Point velocity, bool remaining = false);
    /// Null unless it is falling.
    const Ref<PhysicsBody>& physicBody() const { return _physicBody; }
    void dropToPot(Pot& pot);
    /// A shot of the finale was tapped.
    void onCatch();
    void onMeteorite();

    /// Takes the new cell at once and, after `delay` frames, glides to `destination` in `moveTime` frames. The
    /// caller updates the grid.
    virtual void moveBubble(int row, int column, Point destination, Action onComplete = {}, double moveTime = 10,
                            double delay = 0, Ease ease = ease::LINEAR);
    virtual void changeBubbleVisibility(bool isShown);
    /// Brightens it and its clip. Neither argument changes the look.
    virtual void highlight(double scale = 1, bool removeAfterwards = false);
    void removeHighlight();
    void setOnTopLayer();
    void setOnBottomLayer();
    /// False in the turn in which its row has come into view or left it.
    bool activateOnVisible();

    /// The board is complete: a lock locks its neighbours, a protector takes up its cycle.
    virtual void activateOnInit() {}
    /// A shot has landed in a cell beside this element (a fireball or meteorite: in its own). The cell is null when
    /// a flying shot touches a feather and when a rocket ends its flight.
    virtual int activate(CellVO* landed);
    /// A match search has found this bubble in a group. True takes the group, which then does not pop.
    virtual bool claimGroup(const BubbleList& group);
    /// A matched bubble is exploding beside this one, or is this one. A frozen bubble thaws.
    virtual void onExplosionNearby(Bubble& exploding);
    /// This matched bubble's own turn to explode.
    virtual void explode(int matchLength) { pop(matchLength); }
    /// The step between two shots of a chameleon (1 when it took part), swapper, wood, spawner, racoon, closer,
    /// protector or flower.
    virtual int takeTurn() { return 0; }
    /// A spider's step between two shots.
    virtual void spread(const Ref<Bubble>& nextBubble);
    /// What an undo needs to build it again. Overrides add their own counters.
    virtual BubbleObject toObject() const;
    /// Takes back the state, key and countdowns of a record.
    void restore(const BubbleObject& record);

    /// Every cell of a multi-cell item, its own first; empty for all others.
    std::vector<GridPos> connectedBubbles;

    bool toPop = false;  // Due to pop: searches and shots pass it by.
    bool toDrop = false; // Falling, or otherwise on its way out.
    bool isMatched = false;
    bool isDisposeSilently = false;
    bool isTaskChecked = false;
    bool isVisibleOnBoard = false;
    bool isButterflyCandidate = false;
    bool isFireflyCandidate = false;
    bool canFreeze = true;
    // Cleared by every search of the board.
    bool wasActivatedThisTurn = false;
    bool hasSwapped = false;
    bool isChecked = false;    // Visited by BoardUtils::getNeighbours() with marking.
    bool toEat = false;        // A toad is swallowing it.
    bool isPotDropped = false; // It ended in a pot.

protected:
    enum class PopStyle { Normal, Touch, Meteorite };

    void setUp() override;
    /// BoardUtils::instance() is null here when the whole board goes; utils() and board() then throw.
    void onDispose() override;

    static BoardUtils& utils();
    static Board& board();

    /// An action that still runs once this bubble is disposed, but not after an undo or the end of the level. It
    /// holds the bubble, so `[this]` is safe. A tween that has to outlive the bubble goes `.in(utils().effects())`.
    template <class Function>
    Action lasting(Function function) {
        return {effectsScope(), [self = ref(this), function] { function(); }};
    }
    /// A delayed lasting() action: `later(frames(10), [this] { ... })`.
    template <class Function>
    DelayedCall& later(Duration delay, Function function) {
        return delayedCall(delay, lasting(std::move(function)));
    }

    /// An element's idle clip: one play of it, and the end of the calls that repeat it.
    virtual void playIdleAnimation() {}
    virtual void clearIdleAnimation() {}
    /// Places the bubble and its pivot.
    virtual void centerBubble();
    /// Centres the main picture in `_bubbleRect`, shifted by `_bubbleOffset`.
    virtual void centerPivot();
    virtual std::string getAssetName() const;
    virtual void updateBubble(std::string_view resourceName);
    /// Adds the texture "bubble/" + `resourceName` on top, centred like the main picture.
    Ref<Image> addOverlay(std::string_view resourceName, Point offset = {});
    /// Collects a key that it carries, then plays the clip of its pop.
    virtual void addPopAnimation(PopStyle style);
    /// Plays a clip once where the bubble stands, on the board's animation layer. Null is ignored.
    void playClipHere(const Ref<AnimationClip>& clip, int fps, Action onComplete = {});
    /// Sends the score event of a bubble of `type`.
    void sendScore(Type type, int matchLength = 1) const;
    /// Tells the board that it is gone, and forgets its container.
    void announceDestruction();

    Ref<Image> _bubble;
    Ref<Image> _overlay; // The ice or the lock of its state.
    // The frame, one slot large, in which the pictures are centred, and their shifts in it. A subclass may set the
    // offsets before the base builds the picture.
    Rectangle _bubbleRect{0, 0, BUBBLE_SLOT_SIZE.x, BUBBLE_SLOT_SIZE.y};
    Point _bubbleOffset;
    Point _overlayOffset;
    int _row;
    int _column;

private:
    static Object* effectsScope();

    void collectKey();
    void leaveState(State old);
    void playStateClip(std::string_view clipName, int fps, Action onComplete = {});
    void playButterflyIdleAnimation();
    void restoreButterfly(int turns, double rotation);

    Weak<Sprite> _container;
    int _color;
    Type _type;
    State _state;
    bool _isProtected = false;
    bool _isCovered = false;
    bool _hasKey = false;
    int _mosquitoCountdown = 0;
    std::optional<int> _butterflyCountdown;
    Ref<AnimationClip> _butterfly;
    Ref<AnimationClip> _stateClip;
    Ref<PhysicsBody> _physicBody;
    Weak<Tween> _movementTween; // The glide of moveBubble(), while it runs.
};

} // namespace lumbrook
