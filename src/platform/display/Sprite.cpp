/*
 * Keeps an ordered list of children and passes drawing, hit testing, bounds and disposal down to
 * them. The list holds the owning references, while each child points back with a plain `_parent`,
 * so the two must change together. Both are settled before onChildrenChanged() and the stage
 * events run, because listeners may alter the tree again. Drawing goes first to last and hit
 * testing last to first, so the topmost child gets the touch.
 */
#include "platform/display/Sprite.h"

#include "platform/display/render/Painter.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace lumbrook {

namespace {

void collectListeners(const Ref<DisplayObject>& object, EventType<Event> type, std::vector<Ref<DisplayObject>>& found) {
    if (object->hasListener(type))
        found.push_back(object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(object.get()))
        for (const auto& child : sprite->children())
            collectListeners(child, type, found);
}

/// Sends an event on each object of a subtree as it stands now, whatever the listeners then do to it.
void broadcast(const Ref<DisplayObject>& root, EventType<Event> type) {
    // The tree is walked to the end before any listener runs, so listeners cannot disturb the
    // walk. The references keep the collected objects alive until their turn.
    std::vector<Ref<DisplayObject>> listeners;
    collectListeners(root, type, listeners);
    for (const auto& object : listeners)
        object->dispatch(type);
}

} // namespace

/// The children of a flattened sprite as they were drawn.
struct FlatDrawing {
    std::vector<Painter::Figure> figures;
};

Sprite::~Sprite() {
    // A child may be held elsewhere and outlive its parent, and its plain pointer would then
    // dangle.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::onDispose() {
    unflatten();
    // Leaving the parent while the children are still attached lets the removal event reach the
    // whole subtree.
    removeFromParent();
    disposeChildren();
    DisplayObject::onDispose();
}

void Sprite::insertChild(Ref<DisplayObject> child, int index) {
    if (!child)
        return;
    // A cycle would make the recursive walks endless.
    if (isInside(child))
        throw std::invalid_argument("A display object cannot be put inside itself");
    // A move within the same parent is only a change of order and sends no stage events.
    if (child->_parent == this) {
        setChildIndex(child, index);
        return;
    }

    child->removeFromParent();
    if (child->_parent)
        return; // A listener has found it another place.
    child->_parent = this;
    // The index is clamped here, after removal listeners may have changed the list. With three
    // children, 9 becomes 3 and -1 becomes 0.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    onChildrenChanged();
    if (stage())
        broadcast(child, Event::ADDED_TO_STAGE);
}

void Sprite::removeChild(Ptr<DisplayObject> child) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    // Erasing the entry may drop the last other reference, and the child is still needed below.
    const Ref<DisplayObject> removed = _children[index];
    _children.erase(_children.begin() + index);
    removed->_parent = nullptr;
    keepUntilFrameEnds(removed);
    onChildrenChanged();
    // Asks this sprite for the stage, since the child has already lost its parent.
    if (stage())
        broadcast(removed, Event::REMOVED_FROM_STAGE);
}

void Sprite::removeChildren() {
    // Walks a copy, as removal changes the list. A child that a listener has already taken out is
    // ignored by removeChild().
    for (const auto& child : std::vector(_children))
        removeChild(child);
}

void Sprite::disposeChildren() {
    for (const auto& child : std::vector(_children)) {
        // A listener of an earlier child may have moved this one to another parent, where it must
        // stay alive.
        if (child->_parent == this)
            child->dispose();
        removeChild(child);
    }
}

Ref<DisplayObject> Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

Ref<DisplayObject> Sprite::childByName(std::string_view childName) const {
    const auto found = std::ranges::find(_children, childName, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

int Sprite::childIndex(Ptr<const DisplayObject> child) const {
    if (!child || child->_parent != this)
        return -1;
    const auto found = std::ranges::find_if(_children, [&](const auto& held) { return held.get() == child.get(); });
    return static_cast<int>(found - _children.begin());
}

void Sprite::setChildIndex(Ptr<DisplayObject> child, int index) {
    const int oldIndex = childIndex(child);
    if (oldIndex < 0)
        return;
    Ref<DisplayObject> moved = std::move(_children[oldIndex]);
    _children.erase(_children.begin() + oldIndex);
    // The index counts after the child is taken out: moving A to 1 in A, B, C gives B, A, C.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
    onChildrenChanged();
}

void Sprite::swapChildren(Ptr<DisplayObject> first, Ptr<DisplayObject> second) {
    const int firstIndex = childIndex(first);
    const int secondIndex = childIndex(second);
    if (firstIndex < 0 || secondIndex < 0)
        return;
    std::swap(_children[firstIndex], _children[secondIndex]);
    onChildrenChanged();
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow) {
    std::ranges::stable_sort(_children,
                             [&](const auto& first, const auto& second) { return isBelow(*first, *second); });
    onChildrenChanged();
}

bool Sprite::contains(Ptr<const DisplayObject> object) const {
    return object && object->isInside(this);
}

Rectangle Sprite::localBounds() const {
    if (_children.empty())
        return {};
    // Starts from a real child, as an empty rectangle would pull (0, 0) into the bounds.
    Rectangle area = _children.front()->bounds();
    for (const auto& child : _children | std::views::drop(1))
        area = area.united(child->bounds());
    return clipRect ? area.intersection(*clipRect) : area;
}

DisplayObject* Sprite::hitTest(Point localPoint) {
    if (clipRect && !clipRect->contains(localPoint))
        return nullptr;
    for (const auto& child : _children | std::views::reverse) {
        if (!child->visible || !child->touchable)
            continue;
        const Matrix placement = child->transform();
        // A child scaled to zero has no inverse to carry the point into its space.
        if (!placement.isInvertible())
            continue;
        // For a child at x 30 with scale 2, the parent's x 50 becomes 10.
        const Point childPoint = placement.inverted().apply(localPoint);
        // The mask is tested in the child's space. A hit that it hides is passed over, and the
        // children below get their turn.
        if (DisplayObject* hit = child->hitTest(childPoint); hit && child->isUnmaskedAt(childPoint))
            return touchGroup ? this : hit;
    }
    return nullptr;
}

void Sprite::flatten() {
    _flattened = std::make_shared<const FlatDrawing>(FlatDrawing{Painter::record(_children)});
}

void Sprite::unflatten() {
    _flattened = nullptr;
}

void Sprite::draw(Painter& painter) const {
    // The painter takes the clip back when it has finished with this sprite.
    if (clipRect && !painter.clip(*clipRect))
        return;
    // The clip is applied before this, so a changed clipRect shows without flattening again.
    if (_flattened) {
        painter.replay(_flattened->figures);
        return;
    }
    for (const auto& child : _children)
        painter.paint(*child);
}

} // namespace lumbrook
