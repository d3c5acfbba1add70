#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <filesystem>
#include <optional>
#include <string>

namespace lumbrook {

class Surface;
struct Bitmap;

/// A picture, or a part of one, measured in stage units. Its pixels live as long as any texture refers to them.
///
/// It knows its size at once; the pixels are decoded when they are first drawn (or ahead of that, by the Preloader),
/// and again after a lost context.
class Texture {
public:
    /// `scale` is pixels per stage unit. These give null for anything but a PNG or a JPEG.
    static Ref<Texture> fromFile(const std::filesystem::path& file, double scale = 1);
    static Ref<Texture> fromBytes(std::string bytes, double scale = 1);
    static Ref<Texture> fromBitmap(Bitmap bitmap, double scale = 1);
    /// One flat colour.
    static Ref<Texture> fromColor(double width, double height, Color color = 0xFFFFFF, double alpha = 1);

    /// `region` is in pixels. `frame`, in pixels too, restores the margins that were trimmed off it: its size is the
    /// untrimmed size, and its position (zero or negative) is that of the untrimmed corner from the region's.
    Texture(Ref<Surface> surface, Rectangle region, double scale, std::optional<Rectangle> frame = {});
    Texture(const Texture&) = default;
    virtual ~Texture() = default;

    /// Trimmed margins included.
    double width() const { return _size.x; }
    double height() const { return _size.y; }
    Point size() const { return _size; }
    double scale() const { return _scale; }

    const Ref<Surface>& surface() const { return _surface; }
    /// The part of the texture that has pixels, in its own units.
    const Rectangle& content() const { return _content; }
    /// A button skin's face, the lit part inside its outline and above its lip where the label belongs: in the
    /// texture's own units from its untrimmed top left corner, with the radius of its corners. Only skins drawn as
    /// buttons have one.
    struct Face {
        Rectangle box;
        double radius = 0;
    };
    const std::optional<Face>& face() const { return _face; }
    void setFace(std::optional<Face> face) { _face = face; }
    /// A frame's or holder's inner area, inside its rim, where its content belongs: alike, for the skins that have one.
    const std::optional<Face>& inner() const { return _inner; }
    void setInner(std::optional<Face> inner) { _inner = inner; }
    /// A rectangle in which every pixel is solid, in the texture's own units from its untrimmed top left corner, for
    /// the pictures that note one: what lies under it need not be drawn.
    const std::optional<Rectangle>& opaque() const { return _opaque; }
    void setOpaque(std::optional<Rectangle> opaque) { _opaque = opaque; }

    /// Where a point of the texture lies on its surface, from 0 to 1.
    Point surfaceCoordinates(Point point) const;

private:
    Ref<Surface> _surface;
    Point _origin; // The untrimmed top left corner on the surface, in pixels.
    Point _size;
    Rectangle _content;
    double _scale;
    std::optional<Face> _face;
    std::optional<Face> _inner;
    std::optional<Rectangle> _opaque;
};

} // namespace lumbrook
