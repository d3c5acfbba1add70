#pragma once

#include "platform/display/DisplayObject.h"

#include <string_view>
#include <vector>

namespace lumbrook {

struct FlatDrawing;

/// A container. It owns its children, draws them first to last and disposes of them with itself.
/// Its bounds are those of all its children, the hidden ones too. Null children are ignored everywhere.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Only this part of the sprite's own space is drawn, touched and counted in its bounds.
    std::optional<Rectangle> clipRect;
    /// Makes the sprite itself the target of touches on its descendants.
    bool touchGroup = false;

    /// Puts a child on top, taking it from its present parent.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        insertChild(child, numChildren());
        return child;
    }

    /// An index out of range means the nearer end.
    template <class T>
    Ref<T> addChildAt(Ref<T> child, int index) {
        insertChild(child, index);
        return child;
    }

    /// Makes a child and puts it on top: `auto icon = add<Image>(texture)`.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Takes a child out without disposing of it. Does nothing for an object that is not a child.
    void removeChild(Ptr<DisplayObject> child);
    void removeChildren();
    void disposeChildren();

    /// Bottom to top. Walk a copy when the loop may add or remove any.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Null when there is none.
    Ref<DisplayObject> childAt(int index) const;
    Ref<DisplayObject> childByName(std::string_view childName) const;
    /// -1 for an object that is not a child.
    int childIndex(Ptr<const DisplayObject> child) const;
    void setChildIndex(Ptr<DisplayObject> child, int index);
    void swapChildren(Ptr<DisplayObject> first, Ptr<DisplayObject> second);
    /// A stable sort, bottom to top.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow);
    /// True for any descendant and for the sprite itself.
    bool contains(Ptr<const DisplayObject> object) const;

    /// Freezes the children into one cached drawing, drawn in their place from then on: for a sprite whose contents
    /// stay as they are, which is then drawn without walking them. What changes among the children shows only after
    /// unflatten(), or after flatten() again. The drawing keeps their figures, alpha and colours, without their masks,
    /// glows, colour filters, blend modes or clips. Touches and bounds still go to the children themselves.
    void flatten();
    void unflatten();
    bool isFlattened() const { return _flattened != nullptr; }

    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point localPoint) override;
    void draw(Painter& painter) const override;

protected:
    void onDispose() override;
    /// A child has come, gone or moved to another index.
    virtual void onChildrenChanged() {}

private:
    void insertChild(Ref<DisplayObject> child, int index);

    std::vector<Ref<DisplayObject>> _children;
    std::shared_ptr<const FlatDrawing> _flattened;
};

} // namespace lumbrook
