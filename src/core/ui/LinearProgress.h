#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Duration.h"

namespace lumbrook {

/// A progress bar: a meter over a bar, cut rather than squashed to the value's share of the range (0 to 1 at first).
class LinearProgress : public Sprite {
public:
    /// These fill from left to right and from bottom to top, unless inverted.
    enum Axis { HORIZONTAL_SCALE, VERTICAL_SCALE };

    static inline Duration TWEEN_DURATION = seconds(1.5);

    LinearProgress(Ref<Texture> barTexture, Ref<Texture> meterTexture, Point meterPos = {}, bool isTweened = false,
                   Axis axis = HORIZONTAL_SCALE, bool invertDirection = false);

    /// Whether setValue() animates.
    bool tweened;
    /// Runs after each step of an animated change.
    Action tweenUpdate;

    /// Shows `defaultCurrent` at once.
    void setLimits(double min, double max, double defaultCurrent = 0);
    double minValue() const { return _min; }
    double maxValue() const { return _max; }

    /// The value on show, which trails the one set during an animation.
    double value() const { return _value; }
    void setValue(double value);
    /// Shows a value at once.
    void initialValue(double value) { show(value); }

    /// Where the filled part would end for a value, in the parent's space.
    Point getValuePosition(double value) const;
    Point currentPosition() const { return getValuePosition(_value); }
    Point originPosition() const { return _meter->position(); }
    const Ref<Image>& bar() const { return _bar; }
    const Ref<Image>& meter() const { return _meter; }
    Axis axis() const { return _axis; }
    /// Takes both images away and disposes of them.
    void destroy();

protected:
    void setUp() override;

private:
    /// True when the meter is anchored at its right or bottom edge.
    bool fillsBackwards() const { return (_axis == VERTICAL_SCALE) != _isInverted; }
    double clamped(double value) const;
    double fractionOf(double value) const;
    void show(double value);

    Ref<Image> _bar;
    Ref<Image> _meter;
    Axis _axis;
    bool _isInverted;
    double _min = 0;
    double _max = 1;
    double _value = 0;
};

} // namespace lumbrook
