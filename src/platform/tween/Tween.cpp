/*
 * Turns chained setters into a list of properties and writes them as time moves. The value setters
 * end in add, which stores the given values as stops. The first render calls begin, which takes
 * shared properties from tweens already running and, for a tween towards given values, puts the
 * present value in front. Each render then turns time into an eased ratio, valueAt turns that into
 * a value and write stores it. The free functions start animations through the scheduler or walk
 * its snapshots to find and end them.
 */
#include "platform/tween/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace lumbrook {

namespace {

/// A Catmull-Rom spline through the stops, each stretch taking the same share of the ratio.
double splineAt(const std::vector<double>& stops, double ratio) {
    // There must be at least two stops, or the clamp of `stretch` gets an upper bound below its
    // lower one. The given value and the present one make up that pair.
    const int last = static_cast<int>(stops.size()) - 1;
    const auto stop = [&](int index) { return stops[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
    // With 4 stops, a ratio of 0.5 gives 1.5, so stretch 1 and t = 0.5. Ratios outside 0 to 1, as
    // Back and Elastic produce, stay in the first or last stretch and run on past its end.
    const int stretch = std::clamp(static_cast<int>(ratio * last), 0, last - 1);
    const double t = ratio * last - stretch;

    const double from = stop(stretch);
    const double change = stop(stretch + 1) - from;
    // At the first stop the missing neighbour is that stop itself, so a stretch from 0 to 10 sets
    // out with a slope of 5.
    const double slopeIn = (stop(stretch + 1) - stop(stretch - 1)) / 2;
    const double slopeOut = (stop(stretch + 2) - from) / 2;
    return from + t * (slopeIn + t * (3 * change - 2 * slopeIn - slopeOut + t * (slopeIn + slopeOut - 2 * change)));
}

/// The playing tweens of a target, those inside timelines included.
std::vector<Ref<Animation>> tweensOf(const Object* target) {
    std::vector<Ref<Animation>> found = runtime().scheduler().playingOn(target);
    std::ranges::copy(runtime().scheduler().sequencedOn(target), std::back_inserter(found));
    std::erase_if(found, [](const Ref<Animation>& animation) { return !as<Tween>(animation); });
    return found;
}

// Looks only at calls the scheduler runs directly, so those inside a timeline are left alone. A
// null owner matches nothing.
void killDelayedCallsWhere(const Object* owner, const MethodKey* method) {
    for (const Ref<Animation>& animation : runtime().scheduler().playing()) {
        const auto* call = dynamic_cast<const DelayedCall*>(animation.get());
        if (owner && call && call->action().owner() == owner && (!method || call->action().method().matches(*method)))
            animation->kill();
    }
}

} // namespace

void Tween::Property::write(double value) const {
    if (number)
        *number = value;
    else
        set(value);
}

double Tween::Property::valueAt(double ratio) const {
    // The last stop is returned as it is, since the arithmetic below could miss it by a rounding
    // error.
    if (ratio == 1)
        return stops.back();
    if (path == Path::Through)
        return splineAt(stops, ratio);
    // With stops 0, 10 and 0, a ratio of 0.5 gives 5 and 5 from the inner pair and so 5 in all,
    // half way to the control.
    if (path == Path::Quadratic)
        return std::lerp(std::lerp(stops[0], stops[1], ratio), std::lerp(stops[1], stops[2], ratio), ratio);
    return stops.front() + (stops.back() - stops.front()) * ratio;
}

Tween::Tween(Object* target, Duration duration, Direction direction)
    : AnimationBuilder(target, duration), _direction(direction) {
    // A null target is let through; add then ignores whatever the setters pass it.
    if (target && !isOf(target))
        throw std::logic_error("A tween's target must come from make() and be past its constructor");
}

Tween& Tween::ease(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::field(double& number, double value) {
    return add({.number = &number, .stops = {value}});
}

Tween& Tween::property(std::string_view name, std::function<double()> get, std::function<void(double)> set,
                       double value) {
    return add({.name = name, .get = std::move(get), .set = std::move(set), .stops = {value}});
}

Tween& Tween::x(double value) {
    return displayField(&DisplayObject::x, {value});
}

Tween& Tween::y(double value) {
    return displayField(&DisplayObject::y, {value});
}

Tween& Tween::position(Point point) {
    // These are two properties, so a later tween of x alone takes x and leaves y moving.
    return x(point.x).y(point.y);
}

Tween& Tween::scaleX(double value) {
    return displayField(&DisplayObject::scaleX, {value});
}

Tween& Tween::scaleY(double value) {
    return displayField(&DisplayObject::scaleY, {value});
}

Tween& Tween::scale(double value) {
    return scaleX(value).scaleY(value);
}

Tween& Tween::rotation(double radians) {
    return displayField(&DisplayObject::rotation, {radians});
}

Tween& Tween::alpha(double value) {
    return displayField(&DisplayObject::alpha, {value});
}

Tween& Tween::width(double value) {
    // Null for a null target, in which case add drops the property and the getter and setter are
    // never called.
    DisplayObject* object = displayObject();
    return property(
        "width", [object] { return object->width(); }, [object](double width) { object->setWidth(width); }, value);
}

Tween& Tween::height(double value) {
    DisplayObject* object = displayObject();
    return property(
        "height", [object] { return object->height(); }, [object](double height) { object->setHeight(height); }, value);
}

Tween& Tween::through(const std::vector<Point>& points) {
    return follow(points, Path::Through);
}

Tween& Tween::curve(Point control, Point end) {
    return follow({control, end}, Path::Quadratic);
}

Tween& Tween::follow(const std::vector<Point>& points, Path path) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (const Point& point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    return displayField(&DisplayObject::x, std::move(xs), path).displayField(&DisplayObject::y, std::move(ys), path);
}

Tween& Tween::displayField(double DisplayObject::*member, std::vector<double> stops, Path path) {
    DisplayObject* object = displayObject();
    // The field's address identifies the property, so two tweens of the same object's x match in
    // isSameAs.
    return object ? add({.number = &(object->*member), .stops = std::move(stops), .path = path}) : *this;
}

DisplayObject* Tween::displayObject() const {
    const Ref<Object> object = target();
    // The cast is to a reference, so a target that is not a DisplayObject throws std::bad_cast.
    return object ? &dynamic_cast<DisplayObject&>(*object) : nullptr;
}

Tween& Tween::add(Property property) {
    if (!target() || property.stops.empty())
        return *this;
    // With alpha at 1, a tween from 0 gets the stops 0 and 1 and sets alpha to 0 here, before any
    // delay. The present value has to be read before that write, or it would be lost.
    if (_direction == Direction::From) {
        property.stops.push_back(property.read());
        property.write(property.stops.front());
    }
    _properties.push_back(std::move(property));
    return *this;
}

void Tween::render(double time, bool) {
    // Done once, so a tween that repeats or is moved back reuses the start values it first read.
    if (!std::exchange(_hasBegun, true))
        begin();
    const double ratio = _ease(_duration > 0 ? time / _duration : 1);
    // By index, since a setter may start a tween that takes a property away.
    for (std::size_t i = 0; i < _properties.size(); ++i)
        _properties[i].write(_properties[i].valueAt(ratio));
}

void Tween::begin() {
    for (const Ref<Animation>& animation : runtime().scheduler().playingOn(target().get())) {
        // A tween still waiting to begin keeps its properties and takes them over itself when its
        // turn comes. Tweens inside timelines are not in this list and do not yield.
        if (const Ref<Tween> older = as<Tween>(animation); older && older.get() != this && older->_hasBegun)
            older->yieldTo(*this);
    }
    // A scale of 1 tweened to 1.4 gets the stops 1 and 1.4. In the other direction add has already
    // stored both ends.
    if (_direction == Direction::To) {
        for (Property& property : _properties)
            property.stops.insert(property.stops.begin(), property.read());
    }
}

void Tween::yieldTo(const Tween& newer) {
    const std::size_t taken = std::erase_if(_properties, [&newer](const Property& own) {
        return std::ranges::any_of(newer._properties, [&own](const Property& other) { return own.isSameAs(other); });
    });
    // An older tween of x and y that loses x goes on with y. One that had no properties to begin
    // with loses nothing and is not killed.
    if (taken > 0 && _properties.empty())
        kill();
}

Tween& tween(Ptr<Object> target, Duration duration) {
    return runtime().scheduler().start<Tween>(target.get(), duration, Tween::Direction::To);
}

Tween& tweenFrom(Ptr<Object> target, Duration duration) {
    return runtime().scheduler().start<Tween>(target.get(), duration, Tween::Direction::From);
}

bool isTweening(Ptr<Object> target) {
    return !tweensOf(target).empty();
}

void killTweensOf(Ptr<Object> target) {
    for (const Ref<Animation>& animation : tweensOf(target))
        animation->kill();
}

void completeTweensOf(Ptr<Object> target) {
    // The list is a snapshot, so tweens started by a completion are not completed in turn.
    for (const Ref<Animation>& animation : tweensOf(target))
        animation->complete();
}

DelayedCall::DelayedCall(Duration delay, Action action) : AnimationBuilder(action.owner(), delay) {
    if (action.isLive() && !action.owner())
        _scope = Owner(&runtime());
    // Moved last, because the owner and liveness are read from the action before this. The action
    // runs as the completion, with the delay serving as the duration.
    _onComplete = std::move(action);
}

DelayedCall& delayedCall(Duration delay, Action action) {
    return runtime().scheduler().start<DelayedCall>(delay, std::move(action));
}

void killDelayedCalls(Ptr<Object> owner) {
    killDelayedCallsWhere(owner, nullptr);
}

void killDelayedCalls(Ptr<Object> owner, MethodKey method) {
    killDelayedCallsWhere(owner, &method);
}

void endScope(Ptr<Object> scope) {
    // Goes by scope and not by target, so delayed calls and timelines are ended as well as tweens.
    for (const Ref<Animation>& animation : runtime().scheduler().playingIn(scope))
        animation->kill();
}

} // namespace lumbrook
