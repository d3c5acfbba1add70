/*
 * Turns an object's placement fields into a matrix and converts points and rectangles between the
 * spaces of the display tree. The matrix is built anew on each call, so a changed field counts at
 * once. Bounds, masks and reparenting build on it, chained along the _parent links when another
 * space is involved. Adding and removing are left to the parent.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

namespace lumbrook {

namespace {

// Constructions less destructions, so an object disposed of but still referenced counts.
int allocated = 0;

} // namespace

DisplayObject::DisplayObject() {
    ++allocated;
}

DisplayObject::~DisplayObject() {
    --allocated;
}

int DisplayObject::liveCount() {
    return allocated;
}

void DisplayObject::onDispose() {
    removeFromParent();
    mask = nullptr;
    EventDispatcher::onDispose();
}

EventDispatcher* DisplayObject::bubbleTarget() const {
    return _parent;
}

void DisplayObject::alignPivot(double fractionX, double fractionY) {
    const Rectangle area = localBounds();
    pivotX = area.x + area.width * fractionX;
    pivotY = area.y + area.height * fractionY;
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(double width) {
    // Back to 1 first, so that bounds() measures the unscaled width: an unrotated 50 units asked
    // to be 100 get a scaleX of 2. An object without width keeps 1.
    scaleX = 1;
    if (const double unscaled = bounds().width; unscaled != 0)
        scaleX = width / unscaled;
}

void DisplayObject::setHeight(double height) {
    scaleY = 1;
    if (const double unscaled = bounds().height; unscaled != 0)
        scaleY = height / unscaled;
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Rectangle DisplayObject::bounds() const {
    return transform().apply(localBounds());
}

Rectangle DisplayObject::boundsIn(Ptr<const DisplayObject> space) const {
    return transformTo(space).apply(localBounds());
}

Matrix DisplayObject::transform() const {
    if (rotation == 0)
        return {scaleX, 0, 0, scaleY, x - pivotX * scaleX, y - pivotY * scaleY};
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);
    Matrix matrix{scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos};
    // The matrix has no translation yet, so this is the pivot's offset alone; subtracting it lands
    // the pivot on x, y.
    const Point pivot = matrix.apply(Point{pivotX, pivotY});
    matrix.tx = x - pivot.x;
    matrix.ty = y - pivot.y;
    return matrix;
}

Matrix DisplayObject::transformTo(Ptr<const DisplayObject> space) const {
    // Going no higher than the common ancestor keeps this right inside a panel that is still scaled to nothing.
    Matrix upwards;
    const DisplayObject* common = this;
    // Ends at the nearest ancestor shared with `space`, possibly this object, or at null when
    // there is none. A null `space` thus takes in every transform up to the root.
    for (; common && !(space && space->isInside(common)); common = common->_parent)
        upwards = upwards.then(common->transform());
    return common == space.get() ? upwards : upwards.then(space->transformTo(common).inverted());
}

Point DisplayObject::localToGlobal(Point point) const {
    return transformTo(nullptr).apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return transformTo(nullptr).inverted().apply(point);
}

DisplayObject* DisplayObject::hitTest(Point localPoint) {
    return localBounds().contains(localPoint) ? this : nullptr;
}

Matrix DisplayObject::maskTransform() const {
    return mask->_parent ? mask->transformTo(this) : mask->transform();
}

bool DisplayObject::isUnmaskedAt(Point localPoint) const {
    if (!mask)
        return true;
    const Matrix fromMask = maskTransform();
    // A flattened mask hides everything; without the check, inverted() would give the identity and
    // test the wrong point.
    return fromMask.isInvertible() && mask->hitTest(fromMask.inverted().apply(localPoint));
}

Stage* DisplayObject::stage() const {
    return hasStage() && isInside(&currentStage()) ? &currentStage() : nullptr;
}

bool DisplayObject::isInside(Ptr<const DisplayObject> ancestor) const {
    for (const DisplayObject* object = this; object; object = object->_parent)
        if (object == ancestor.get())
            return true;
    return false;
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(this);
}

void DisplayObject::reparent(Ptr<Sprite> newParent) {
    if (!newParent)
        return;
    if (_parent) {
        const Matrix change = _parent->transformTo(newParent);
        const Matrix placed = transform().then(change);
        // The position is where the pivot sits in the parent, so converting that one point keeps
        // the pivot in place.
        setPosition(change.apply(position()));
        // hypot() drops the sign, so mirroring is noted before scaleX is overwritten: a placed.a
        // of -2 with b at 0 gives a scaleX of -2 and no rotation.
        const double direction = scaleX < 0 ? -1 : 1;
        if (placed.isInvertible()) {
            scaleX = direction * std::hypot(placed.a, placed.b);
            scaleY = (placed.a * placed.d - placed.b * placed.c) / scaleX;
            rotation = std::atan2(direction * placed.b, direction * placed.a);
        }
    }
    newParent->addChild(ref(this));
}

} // namespace lumbrook
