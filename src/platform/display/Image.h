#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace lumbrook {

/// Shows a texture. Without one it draws nothing and has no size.
class Image : public DisplayObject {
public:
    explicit Image(Ref<Texture> texture = nullptr);

    /// Multiplies the texture's colours.
    Color color = 0xFFFFFF;
    /// The point of the texture, from 0 to 1, at each corner: top left, top right, bottom left, bottom right.
    Corners texCoords = Rectangle{0, 0, 1, 1}.corners();

    const Ref<Texture>& texture() const { return _texture; }
    /// The new texture is stretched over the present size (if there is one) until readjustSize().
    void setTexture(Ref<Texture> texture);
    /// Takes the texture's size.
    void readjustSize();

    Rectangle localBounds() const override { return {0, 0, _size.x, _size.y}; }
    void draw(Painter& painter) const override;

private:
    Ref<Texture> _texture;
    Point _size;
};

} // namespace lumbrook
