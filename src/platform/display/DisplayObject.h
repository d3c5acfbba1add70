#pragma once

#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/EventDispatcher.h"

#include <optional>
#include <string>

namespace lumbrook {

class Painter;
class Sprite;
class Stage;

/// How an object is mixed with what lies under it. Auto follows the parent.
enum class BlendMode { Auto, Normal, Add, Erase };

/// A node of the display tree. The transform is plain data: change a field and the next frame shows it.
///
/// It sends Event::ADDED_TO_STAGE and Event::REMOVED_FROM_STAGE, and TouchEvent::TOUCH for itself and its descendants.
/// Disposing of it takes it out of its parent.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // Radians, clockwise.
    double alpha = 1;    // An object of alpha 0 can still be touched.
    bool visible = true;
    bool touchable = true; // False also hides every descendant from touches.
    bool useHandCursor = false;
    BlendMode blendMode = BlendMode::Auto;
    std::string name;

    std::optional<ColorMatrixFilter> colorFilter;
    std::optional<GlowFilter> glow;
    /// Only what this covers is drawn and touched. It lies in this object's own space, unless it has a parent.
    Ref<DisplayObject> mask;

    Point position() const { return {x, y}; }
    void setPosition(Point point) {
        x = point.x;
        y = point.y;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Puts the pivot at a fraction of the local bounds, by default the centre. The position is not corrected.
    void alignPivot(double fractionX = 0.5, double fractionY = 0.5);

    /// The size of the transformed bounds. Setting it sets the scale, except on sliced images and text.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// What the object covers in its own space. Override it to give an object other bounds.
    virtual Rectangle localBounds() const = 0;
    /// The bounds in the parent's space.
    Rectangle bounds() const;
    /// The bounds in another object's space; null is the stage's.
    Rectangle boundsIn(Ptr<const DisplayObject> space) const;

    /// From this object's space to its parent's.
    Matrix transform() const;
    /// From this object's space to another's; null is the stage's.
    Matrix transformTo(Ptr<const DisplayObject> space) const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    /// The topmost object that a touch at a point of this object's own space lands on, or null. Overrides need not
    /// check `visible`, `touchable` or the mask: the parent has.
    virtual DisplayObject* hitTest(Point localPoint);

    /// False when the mask hides this point of the object's own space.
    bool isUnmaskedAt(Point localPoint) const;
    /// From the mask's space to this object's.
    Matrix maskTransform() const;

    Sprite* parent() const { return _parent; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    /// True for the object itself too.
    bool isInside(Ptr<const DisplayObject> ancestor) const;
    /// Takes the object out of the tree without disposing of it.
    void removeFromParent();
    /// Moves to the top of another parent without moving on the screen.
    void reparent(Ptr<Sprite> newParent);

    /// Draws the object in its own space.
    virtual void draw(Painter& painter) const = 0;

    /// How many display objects are allocated.
    static int liveCount();

protected:
    void onDispose() override;
    EventDispatcher* bubbleTarget() const override;

private:
    friend class Sprite;

    Sprite* _parent = nullptr; // The parent clears it when it lets go.
};

} // namespace lumbrook
