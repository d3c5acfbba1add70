/*
 * Paints a texture over a rectangle that runs from (0, 0) to a stored size. The size is kept apart
 * from the texture, so replacing the texture does not change the layout. draw() turns the corner
 * coordinates into texture units and picks a plain rectangle or a free quad.
 */
#include "platform/display/Image.h"

#include "platform/display/render/Painter.h"

namespace lumbrook {

Image::Image(Ref<Texture> texture) {
    setTexture(std::move(texture));
}

void Image::setTexture(Ref<Texture> texture) {
    _texture = std::move(texture);
    // A size of (0, 0) counts as not set yet, so the first texture supplies it.
    if (_size == Point())
        readjustSize();
}

void Image::readjustSize() {
    _size = _texture ? _texture->size() : Point();
}

void Image::draw(Painter& painter) const {
    if (!_texture)
        return;
    const Rectangle area{0, 0, _size.x, _size.y};
    // Turns shares of the texture into its units: at 200 by 100, the corner (0.5, 1) becomes (100,
    // 100).
    const Matrix toTexture{_texture->width(), 0, 0, _texture->height()};
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = texCoords;

    // An upright part can be cut to the pixels that a trimmed texture really has.
    const Rectangle part{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (!part.isEmpty() && topRight == Point{bottomRight.x, topLeft.y} &&
        bottomLeft == Point{topLeft.x, bottomRight.y}) {
        painter.drawTexture(*_texture, toTexture.apply(part), area, color);
        return;
    }
    Corners coordinates = texCoords;
    for (Point& corner : coordinates)
        corner = _texture->surfaceCoordinates(toTexture.apply(corner));
    painter.drawQuad(_texture->surface(), coordinates, area.corners(), {color});
}

} // namespace lumbrook
