/*
 * Computes each easing curve from its In form alone. The call operator pins both ends, then gets
 * Out and InOut by mirroring and halving what easeIn returns, so a new curve needs only a case
 * there.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace lumbrook {

namespace {

constexpr double PI = std::numbers::pi;

double elasticIn(double t) {
    constexpr double PERIOD = 0.3;
    constexpr double HALVINGS = 10;
    // At t = 0 this comes to about -0.0005 rather than 0, which stays unseen because the call
    // operator answers for both ends itself.
    return -std::exp2(HALVINGS * (t - 1)) * std::sin((t - 1 - PERIOD / 4) * 2 * PI / PERIOD);
}

/// One fall and three rebounds, each a parabola half as wide as the one before.
double bounceOut(double t) {
    constexpr double SPAN = 2.75; // In units of the first fall.
    const double time = t * SPAN;
    if (time < 1)
        return time * time;
    const double halfWidth = time < 2 ? 0.5 : time < 2.5 ? 0.25 : 0.125;
    // The first rebound runs from 1 to 2 with its middle at 3 - 1.5 = 1.5, where the value is 1 -
    // 0.25 = 0.75.
    const double fromPeak = time - (3 - 3 * halfWidth);
    return 1 + fromPeak * fromPeak - halfWidth * halfWidth;
}

double easeIn(const Ease& ease, double t) {
    switch (ease.curve) {
    case Ease::Curve::Linear:
        return t;
    case Ease::Curve::Quad:
        return t * t;
    case Ease::Curve::Cubic:
        return t * t * t;
    case Ease::Curve::Quart:
        return t * t * t * t;
    case Ease::Curve::Sine:
        return 1 - std::cos(t * PI / 2);
    case Ease::Curve::Back:
        return t * t * ((ease.overshoot + 1) * t - ease.overshoot);
    case Ease::Curve::Elastic:
        return elasticIn(t);
    case Ease::Curve::Bounce:
        return 1 - bounceOut(1 - t);
    }
    return t;
}

} // namespace

double Ease::operator()(double progress) const {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    if (side == Side::In || curve == Curve::Linear)
        return easeIn(*this, progress);
    if (side == Side::Out)
        return 1 - easeIn(*this, 1 - progress);
    // For Quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return progress < 0.5 ? easeIn(*this, 2 * progress) / 2 : 1 - easeIn(*this, 2 - 2 * progress) / 2;
}

} // namespace lumbrook
