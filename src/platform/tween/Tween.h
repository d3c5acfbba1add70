#pragma once

#include "platform/display/Geometry.h"
#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

#include <string_view>
#include <vector>

namespace lumbrook {

class DisplayObject;

/// Changes numbers of one object over time:
///
///     tween(star, frames(12)).scale(1.4).ease(ease::BACK_OUT).onComplete({this, &StarsBar::settle});
///
/// The other end of each change is read when the tween starts, after its delay. At that moment it also takes its
/// properties from older running tweens of the target; one that is left with none ends without completing.
class Tween : public AnimationBuilder<Tween> {
public:
    enum class Direction { To, From };

    /// Use tween() or tweenFrom().
    Tween(Object* target, Duration duration, Direction direction);

    /// Quadratic-out unless set.
    Tween& ease(Ease ease);

    /// A number that lives as long as the target, usually one of its fields.
    Tween& field(double& number, double value);
    /// A number behind a getter and a setter. `name`, a literal, tells it from the target's other properties.
    Tween& property(std::string_view name, std::function<double()> get, std::function<void(double)> set, double value);

    // For display objects.
    Tween& x(double value);
    Tween& y(double value);
    Tween& position(Point point);
    Tween& scaleX(double value);
    Tween& scaleY(double value);
    Tween& scale(double value);
    Tween& rotation(double radians);
    Tween& alpha(double value);
    Tween& width(double value);
    Tween& height(double value);
    /// Moves along a smooth curve from where it stands through each of the points, ending on the last.
    Tween& through(const std::vector<Point>& points);
    /// Moves to `end` along a quadratic curve that leans towards `control` without reaching it.
    Tween& curve(Point control, Point end);

private:
    enum class Path { Straight, Through, Quadratic };

    struct Property {
        double* number = nullptr; // Either this, or the name with its getter and setter.
        std::string_view name;
        std::function<double()> get;
        std::function<void(double)> set;
        std::vector<double> stops; // From the start to the end.
        Path path = Path::Straight;

        double read() const { return number ? *number : get(); }
        void write(double value) const;
        double valueAt(double ratio) const;
        bool isSameAs(const Property& other) const { return number == other.number && name == other.name; }
    };

    void render(double time, bool isSilent) override;
    Tween& add(Property property);
    Tween& displayField(double DisplayObject::*member, std::vector<double> stops, Path path = Path::Straight);
    Tween& follow(const std::vector<Point>& points, Path path);
    DisplayObject* displayObject() const;
    void begin();
    void yieldTo(const Tween& newer);

    std::vector<Property> _properties;
    Ease _ease;
    Direction _direction;
    bool _hasBegun = false;
};

/// Tweens from the present values to the given ones. With a null target the tween does nothing, and never completes.
Tween& tween(Ptr<Object> target, Duration duration);
/// Applies the given values at once and tweens back to the present ones.
Tween& tweenFrom(Ptr<Object> target, Duration duration);

/// True while a tween of the target is moving or waiting out its delay.
bool isTweening(Ptr<Object> target);
void killTweensOf(Ptr<Object> target);
/// Jumps each tween of the target to its end and runs its completion.
void completeTweensOf(Ptr<Object> target);

/// A call at a later frame. Its scope is the action's owner, which it keeps alive until then.
class DelayedCall : public AnimationBuilder<DelayedCall> {
public:
    /// Use delayedCall().
    DelayedCall(Duration delay, Action action);

    const Action& action() const { return _onComplete; }

private:
    void render(double, bool) override {}
};

/// Runs an action after a delay: in the next frame for 0 or 1, and in the order they were made when due together.
DelayedCall& delayedCall(Duration delay, Action action);

/// Cancels an owner's delayed calls: all of them, or those to one member function.
void killDelayedCalls(Ptr<Object> owner);
void killDelayedCalls(Ptr<Object> owner, MethodKey method);
template <class Method>
requires std::is_member_function_pointer_v<Method>
void killDelayedCalls(Ptr<Object> owner, Method method) {
    killDelayedCalls(owner, MethodKey(method));
}

/// Ends every tween, timeline and delayed call in a scope, as disposing of it would. For objects that are reused.
void endScope(Ptr<Object> scope);

} // namespace lumbrook
