/*
 * Shows a value as a meter whose scale and texture coordinates shrink by the same fraction. Direct
 * and animated changes both end in show(), which clamps the value and redraws. For backward
 * filling, setUp() moves the meter's pivot to its far edge, and the value positions count from
 * there.
 */
#include "core/ui/LinearProgress.h"

#include "platform/tween/Tween.h"

namespace lumbrook {

LinearProgress::LinearProgress(Ref<Texture> barTexture, Ref<Texture> meterTexture, Point meterPos, bool isTweened,
                               Axis axis, bool invertDirection)
    : tweened(isTweened), _bar(make<Image>(std::move(barTexture))), _meter(make<Image>(std::move(meterTexture))),
      _axis(axis), _isInverted(invertDirection) {
    _meter->setPosition(meterPos);
}

void LinearProgress::setUp() {
    Sprite::setUp();
    // The size has to be read before show(0) below scales the meter to nothing.
    if (fillsBackwards() && _axis == HORIZONTAL_SCALE)
        _meter->pivotX = _meter->width();
    else if (fillsBackwards())
        _meter->pivotY = _meter->height();
    // Makes up for the pivot, so the meter stays in place: 200 wide at x 10, it gets pivot and
    // position 200 and 210.
    _meter->setPosition(_meter->position() + Point{_meter->pivotX, _meter->pivotY});
    addChild(_bar);
    addChild(_meter);
    show(0);
}

void LinearProgress::setLimits(double min, double max, double defaultCurrent) {
    _min = min;
    _max = max;
    show(defaultCurrent);
}

void LinearProgress::setValue(double value) {
    if (!tweened) {
        show(value);
        return;
    }
    const auto shown = [this] { return _value; };
    const auto step = [this](double stepValue) {
        show(stepValue);
        tweenUpdate();
    };
    // Starts from the value on show, so a change made midway does not jump; the target is clamped
    // to the limits of this moment.
    tween(this, TWEEN_DURATION).property("value", shown, step, clamped(value));
}

Point LinearProgress::getValuePosition(double value) const {
    // Local bounds leave out the meter's own scale, so this is the full length however little is
    // filled.
    const Point size = _meter->localBounds().size();
    const Point full = _axis == HORIZONTAL_SCALE ? Point{size.x, 0} : Point{0, size.y};
    const double reach = fillsBackwards() ? -fractionOf(value) : fractionOf(value);
    // For a meter 200 wide at x 10, a fraction of 0.25 gives x 60, or 160 when anchored at 210,
    // before the transform.
    return transform().apply(_meter->position() + full * reach);
}

double LinearProgress::clamped(double value) const {
    return value > _min ? std::min(value, _max) : _min;
}

double LinearProgress::fractionOf(double value) const {
    // An empty or reversed range counts as 0, which also avoids dividing by zero.
    return _max > _min ? (clamped(value) - _min) / (_max - _min) : 0;
}

void LinearProgress::show(double value) {
    _value = clamped(value);
    const double fraction = fractionOf(_value);
    // Filling backwards at 0.25 starts at 0.75, so the texture's last quarter shows at the
    // anchored edge.
    const double start = fillsBackwards() ? 1 - fraction : 0;
    if (_axis == HORIZONTAL_SCALE) {
        _meter->scaleX = fraction;
        _meter->texCoords = Rectangle{start, 0, fraction, 1}.corners();
    } else {
        _meter->scaleY = fraction;
        _meter->texCoords = Rectangle{0, start, 1, fraction}.corners();
    }
}

// The references stay set, so bar() and meter() return disposed images afterwards.
void LinearProgress::destroy() {
    for (const Ref<Image>& image : {_bar, _meter}) {
        if (image) {
            image->removeFromParent();
            image->dispose();
        }
    }
}

} // namespace lumbrook
