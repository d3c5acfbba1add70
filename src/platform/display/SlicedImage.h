#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace lumbrook {

/// A picture that stretches in its middle and keeps its edges: the base of Scale9Image and Scale3Image.
/// It starts at its texture's size, and setting its width or height resizes it without touching the scale.
class SlicedImage : public DisplayObject {
public:
    /// Multiplies the texture's colours.
    Color color = 0xFFFFFF;

    const Ref<Texture>& texture() const { return _texture; }
    /// Keeps the size and the grid.
    void setTexture(Ref<Texture> texture) { _texture = std::move(texture); }
    /// The stretching slice, in the texture's units.
    const Rectangle& grid() const { return _grid; }
    /// Where a point of the texture, in its own units, lands in the picture as its slices stretch.
    Point placed(Point point) const;

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rectangle localBounds() const override { return {0, 0, _size.x, _size.y}; }
    void draw(Painter& painter) const override;

protected:
    SlicedImage(Ref<Texture> texture, const Rectangle& grid, double textureScale);

private:
    Ref<Texture> _texture;
    Rectangle _grid;
    double _textureScale;
    Point _size;
};

/// Nine slices. `grid` is the middle one, in the texture's units; `textureScale` scales the edges.
class Scale9Image : public SlicedImage {
public:
    Scale9Image(Ref<Texture> texture, const Rectangle& grid, double textureScale = 1)
        : SlicedImage(std::move(texture), grid, textureScale) {}
};

/// Three slices along one direction, of which the second stretches. Across it the whole picture stretches.
class Scale3Image : public SlicedImage {
public:
    enum class Direction { Horizontal, Vertical };

    Scale3Image(const Ref<Texture>& texture, double firstRegion, double secondRegion,
                Direction direction = Direction::Horizontal, double textureScale = 1);
};

} // namespace lumbrook
