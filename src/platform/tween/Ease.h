#pragma once

namespace lumbrook {

/// How a tween spends its time: maps progress from 0 to 1 onto the share of the change that is done.
struct Ease {
    enum class Curve { Linear, Quad, Cubic, Quart, Sine, Back, Elastic, Bounce };
    enum class Side { In, Out, InOut };

    Curve curve = Curve::Quad;
    Side side = Side::Out;
    double overshoot = 1.70158; // Back only; the default goes a tenth past the end.

    double operator()(double progress) const;
};

namespace ease {

inline constexpr Ease LINEAR{Ease::Curve::Linear};
inline constexpr Ease QUAD_IN{Ease::Curve::Quad, Ease::Side::In};
inline constexpr Ease QUAD_OUT{Ease::Curve::Quad, Ease::Side::Out};
inline constexpr Ease QUAD_IN_OUT{Ease::Curve::Quad, Ease::Side::InOut};
inline constexpr Ease CUBIC_IN{Ease::Curve::Cubic, Ease::Side::In};
inline constexpr Ease CUBIC_OUT{Ease::Curve::Cubic, Ease::Side::Out};
inline constexpr Ease CUBIC_IN_OUT{Ease::Curve::Cubic, Ease::Side::InOut};
inline constexpr Ease QUART_IN{Ease::Curve::Quart, Ease::Side::In};
inline constexpr Ease QUART_OUT{Ease::Curve::Quart, Ease::Side::Out};
inline constexpr Ease SINE_IN_OUT{Ease::Curve::Sine, Ease::Side::InOut};
inline constexpr Ease BACK_IN{Ease::Curve::Back, Ease::Side::In};
inline constexpr Ease BACK_OUT{Ease::Curve::Back, Ease::Side::Out};
inline constexpr Ease BACK_IN_OUT{Ease::Curve::Back, Ease::Side::InOut};
inline constexpr Ease ELASTIC_OUT{Ease::Curve::Elastic, Ease::Side::Out};
inline constexpr Ease BOUNCE_OUT{Ease::Curve::Bounce, Ease::Side::Out};

} // namespace ease

} // namespace lumbrook
