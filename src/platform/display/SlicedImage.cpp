/*
 * Draws a texture as a three by three grid whose outer slices keep their scale while the middle
 * takes up the remaining size. cutsOf() works out the cuts of one direction in both texture and
 * picture units. draw() and placed() use the same cuts, so a point placed on the picture follows
 * the slices as they stretch.
 */
#include "platform/display/SlicedImage.h"

#include "platform/display/render/Painter.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr int SLICES = 3;

/// Where the slices begin and end along one direction, in the texture and in the picture.
struct Cuts {
    std::array<double, SLICES + 1> source;
    std::array<double, SLICES + 1> target;
};

// For a texture of 30 with its middle from 10 to 20, a picture of 100 at scale 1 has source cuts
// 0, 10, 20, 30 and target cuts 0, 10, 90, 100.
Cuts cutsOf(double textureLength, double middleStart, double middleLength, double length, double textureScale) {
    // Without a usable middle both edges become 0 and the whole length stretches as one piece.
    const bool hasMiddle = middleLength > 0 && middleStart < textureLength;
    const double head = hasMiddle ? std::max(middleStart, 0.0) : 0;
    const double tail = hasMiddle ? std::max(textureLength - head - middleLength, 0.0) : 0;
    // A picture too small for its edges squeezes them.
    const double scale = head + tail > 0 ? std::min(textureScale, length / (head + tail)) : textureScale;
    return {{0, head, textureLength - tail, textureLength}, {0, head * scale, length - tail * scale, length}};
}

double placedAlong(const Cuts& cuts, double at) {
    int piece = 0;
    // A point on a cut stays in the earlier piece. With the cuts 0, 10, 20, 30 and 0, 10, 90, 100,
    // the point 15 lies halfway through the middle and lands at 50.
    while (piece < SLICES - 1 && at > cuts.source[piece + 1])
        ++piece;
    const double from = cuts.source[piece], to = cuts.source[piece + 1];
    // An empty piece has no share to measure and would divide by zero.
    const double share = to > from ? (at - from) / (to - from) : 0;
    return cuts.target[piece] + share * (cuts.target[piece + 1] - cuts.target[piece]);
}

Rectangle slice(const std::array<double, SLICES + 1>& xs, const std::array<double, SLICES + 1>& ys, int column,
                int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

SlicedImage::SlicedImage(Ref<Texture> texture, const Rectangle& grid, double textureScale)
    : _texture(std::move(texture)), _grid(grid), _textureScale(textureScale),
      _size(_texture ? _texture->size() * textureScale : Point()) {}

void SlicedImage::setWidth(double width) {
    // A negative length would turn the edge scale in cutsOf() negative.
    _size.x = std::max(width, 0.0);
}

void SlicedImage::setHeight(double height) {
    _size.y = std::max(height, 0.0);
}

Point SlicedImage::placed(Point point) const {
    if (!_texture)
        return point;
    return {placedAlong(cutsOf(_texture->width(), _grid.x, _grid.width, _size.x, _textureScale), point.x),
            placedAlong(cutsOf(_texture->height(), _grid.y, _grid.height, _size.y, _textureScale), point.y)};
}

void SlicedImage::draw(Painter& painter) const {
    if (!_texture || !painter.isInView({0, 0, _size.x, _size.y}))
        return;
    const Cuts across = cutsOf(_texture->width(), _grid.x, _grid.width, _size.x, _textureScale);
    const Cuts down = cutsOf(_texture->height(), _grid.y, _grid.height, _size.y, _textureScale);
    const bool hasFill = _grid.width > 0 && _grid.height > 0;
    for (int row = 0; row < SLICES; ++row)
        for (int column = 0; column < SLICES; ++column)
            painter.drawTexture(*_texture, slice(across.source, down.source, column, row),
                                slice(across.target, down.target, column, row), color,
                                hasFill && row == 1 && column == 1);
}

Scale3Image::Scale3Image(const Ref<Texture>& texture, double firstRegion, double secondRegion, Direction direction,
                         double textureScale)
    : SlicedImage(texture,
                  direction == Direction::Horizontal ? Rectangle{firstRegion, 0, secondRegion, 0}
                                                     : Rectangle{0, firstRegion, 0, secondRegion},
                  textureScale) {}

} // namespace lumbrook
