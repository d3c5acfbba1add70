#include "platform/display/text/DistanceField.h"

#include <ft2build.h>
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace lumbrook {

namespace {

constexpr int STEPS_PER_CURVE = 4;
constexpr double UNITS_PER_PIXEL = 64;

/// Two values worked on at once, in one instruction where the processor has them.
using Pair = double __attribute__((vector_size(2 * sizeof(double))));

struct Segment {
    Point from;
    Point to;
};

/// Turns an outline into straight segments, in pixels from a corner.
struct Flattener {
    Point corner;
    Point pen;
    std::vector<Segment> segments;

    Point toPixels(const FT_Vector* point) const {
        return Point{point->x / UNITS_PER_PIXEL, -point->y / UNITS_PER_PIXEL} - corner;
    }

    void lineTo(Point end) {
        if (end != pen)
            segments.push_back({std::exchange(pen, end), end});
    }

    /// A line, or a Bézier curve of any degree.
    template <class... Vectors>
    int draw(Vectors... vectors) {
        const std::array controls{pen, toPixels(vectors)...};
        const int steps = controls.size() > 2 ? STEPS_PER_CURVE : 1;
        for (int step = 1; step <= steps; ++step) {
            auto points = controls;
            for (std::size_t left = points.size() - 1; left > 0; --left)
                for (std::size_t i = 0; i < left; ++i)
                    points[i] = points[i] + (points[i + 1] - points[i]) * (1.0 * step / steps);
            lineTo(points.front());
        }
        return 0;
    }
};

std::vector<Segment> flatten(FT_Outline& outline, Point corner) {
    using Vector = const FT_Vector*;
    static constexpr auto self = [](void* user) { return static_cast<Flattener*>(user); };
    const FT_Outline_Funcs handlers{
        .move_to =
            [](Vector to, void* user) {
                self(user)->pen = self(user)->toPixels(to);
                return 0;
            },
        .line_to = [](Vector to, void* user) { return self(user)->draw(to); },
        .conic_to = [](Vector control, Vector to, void* user) { return self(user)->draw(control, to); },
        .cubic_to = [](Vector first, Vector second, Vector to,
                       void* user) { return self(user)->draw(first, second, to); },
    };
    Flattener flattener{corner};
    FT_Outline_Decompose(&outline, &handlers, &flattener);
    return flattener.segments;
}

/// Lowers the squared distances of the pixels within reach of a segment. A row is walked only across the pixels that
/// may lie within reach, with a pixel to spare on each side: those further off keep the reach that they start with.
void approach(const Segment& segment, int reach, PixelSize size, double* squares) {
    const auto [from, to] = segment;
    const Point along = to - from;
    const double inverseSquare = 1 / (along.x * along.x + along.y * along.y);
    const int left = std::max(static_cast<int>(std::min(from.x, to.x)) - reach, 0);
    const int right = std::min(static_cast<int>(std::max(from.x, to.x)) + reach, size.width - 1);
    const int top = std::max(static_cast<int>(std::min(from.y, to.y)) - reach, 0);
    const int bottom = std::min(static_cast<int>(std::max(from.y, to.y)) + reach, size.height - 1);
    for (int y = top; y <= bottom; ++y) {
        const double middle = y + 0.5;
        // The part of the segment within reach of the row's middle in height, and how near it comes.
        double start = 0;
        double end = 1;
        if (along.y != 0) {
            const auto [low, high] =
                std::minmax({(middle - reach - from.y) / along.y, (middle + reach - from.y) / along.y});
            start = std::clamp(low, 0.0, 1.0);
            end = std::clamp(high, 0.0, 1.0);
        }
        const double nearestY = std::clamp(middle, std::min(from.y, to.y), std::max(from.y, to.y));
        const double apart = std::abs(middle - nearestY);
        if (apart >= reach)
            continue;
        const double across = std::sqrt(reach * reach - apart * apart);
        const auto [nearX, farX] = std::minmax({from.x + along.x * start, from.x + along.x * end});
        const int first = std::max(left, static_cast<int>(std::floor(nearX - across - 0.5)) - 1);
        const int last = std::min(right, static_cast<int>(std::ceil(farX + across - 0.5)) + 1);
        double* row = squares + static_cast<std::ptrdiff_t>(y) * size.width;
        const double offsetY = y + 0.5 - from.y;
        int x = first;
        // Two pixels at a time, each worked out as one alone would be.
        for (; x < last; x += 2) {
            const Pair offsetX = Pair{x + 0.5, x + 1 + 0.5} - from.x;
            const Pair share = (offsetX * along.x + offsetY * along.y) * inverseSquare;
            Pair nearest = share < 0 ? Pair{} : share;
            nearest = nearest > 1 ? Pair{1, 1} : nearest;
            const Pair gapX = offsetX - along.x * nearest;
            const Pair gapY = offsetY - along.y * nearest;
            const Pair square = gapX * gapX + gapY * gapY;
            Pair held;
            std::memcpy(&held, &row[x], sizeof held);
            held = square < held ? square : held;
            std::memcpy(&row[x], &held, sizeof held);
        }
        for (; x <= last; ++x) {
            const double offsetX = x + 0.5 - from.x;
            const double share = (offsetX * along.x + offsetY * along.y) * inverseSquare;
            const double nearest = share < 0 ? 0 : share > 1 ? 1 : share;
            const Point gap{offsetX - along.x * nearest, offsetY - along.y * nearest};
            row[x] = std::min(row[x], gap.x * gap.x + gap.y * gap.y);
        }
    }
}

/// For each pixel of a row, by how much the winding number changes just before its centre.
std::vector<int> crossings(const std::vector<Segment>& segments, double y, int width) {
    std::vector<int> changes(width);
    for (const auto& [from, to] : segments)
        if ((from.y <= y) != (to.y <= y))
            changes.at(std::lround(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)))) += to.y > from.y ? 1 : -1;
    return changes;
}

} // namespace

DistanceField DistanceField::of(FT_Outline& outline, int reach) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    const auto pixels = [](FT_Pos units) { return static_cast<int>(std::ceil(units / UNITS_PER_PIXEL)); };
    DistanceField field{{box.xMin / UNITS_PER_PIXEL - reach, -box.yMax / UNITS_PER_PIXEL - reach},
                        {pixels(box.xMax - box.xMin) + 2 * reach, pixels(box.yMax - box.yMin) + 2 * reach}};
    const auto [width, height] = field.size;

    const std::vector<Segment> segments = flatten(outline, field.corner);
    std::vector<double> squares(width * height, reach * reach);
    for (const Segment& segment : segments)
        approach(segment, reach, field.size, squares.data());

    for (int y = 0; y < height; ++y) {
        int winding = 0;
        for (const int change : crossings(segments, y + 0.5, width)) {
            winding += change;
            const double depth = std::sqrt(squares[field.values.size()]) / reach * (winding != 0 ? 1 : -1);
            field.values.push_back(static_cast<std::uint8_t>(std::lround((1 + depth) / 2 * 0xFF)));
        }
    }
    return field;
}

} // namespace lumbrook
