#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/render/DrawList.h"

#include <span>
#include <vector>

namespace lumbrook {

class Texture;

/// Walks a display tree and writes it into a DrawList, in as few batches as the order allows and without what is out
/// of view. It needs no graphics context. The drawing functions take the space of the object being drawn.
class Painter {
public:
    /// How a glyph's distance field is turned into ink.
    struct Ink {
        Color color = 0xFFFFFF;
        double opacity = 1;
        double edge = 0;
        double sharpness = 0;
    };

    /// One figure of a drawing kept for later, in the space of the object that kept it.
    struct Figure {
        Ref<Surface> surface; // Null for plain ink.
        Corners coordinates;
        std::vector<Point> outline; // Four corners, or a convex polygon's points.
        Ink ink;
        bool isFill = false;
        bool isPolygon = false;
    };

    /// Appends to `list`. `toPixels` leads from the space in which objects are placed to the list's pixels.
    Painter(DrawList& list, const Matrix& toPixels);

    /// The figures of these objects, with their transforms, alpha and inks, in the space in which they are placed,
    /// whatever is in view. Masks, glows, colour filters, blend modes and clips are not kept.
    static std::vector<Figure> record(std::span<const Ref<DisplayObject>> objects);
    /// Draws figures kept by record(), in the space of the object being drawn.
    void replay(std::span<const Figure> figures);

    /// Draws an object with its transform, alpha, blend mode, filters and mask.
    void paint(const DisplayObject& object);

    /// Narrows the view for the rest of the present object. False when nothing is left of it.
    bool clip(const Rectangle& area);
    bool isInView(const Rectangle& area) const;
    double pixelsPerUnit() const;

    void fillRectangle(const Rectangle& area, Color color);
    /// Fills a convex outline and smooths its edge.
    void fillPolygon(std::span<const Point> outline, Color color, double opacity);
    /// Stretches a part of a texture, in its own units, over an area. A fill is a part made to be stretched any
    /// amount, such as the middle of a sliced frame, which does not ask for the picture to be held whole however
    /// large it is drawn.
    void drawTexture(const Texture& texture, const Rectangle& part, const Rectangle& area, Color color = 0xFFFFFF,
                     bool isFill = false);
    /// `coordinates` run from 0 to 1 over the surface, which may be null for plain ink.
    void drawQuad(const Ref<Surface>& surface, const Corners& coordinates, const Corners& corners, const Ink& ink,
                  bool isFill = false);

private:
    /// What an object hands down to its descendants.
    struct Inherited {
        Matrix toPixels;
        double alpha = 1;
        bool isAdditive = false;
        DrawState state;
    };

    void inherit(const DisplayObject& object);
    void paintMasked(const DisplayObject& object);
    void paintMask(const DisplayObject& object, Pass pass);
    void paintGlow(const DisplayObject& object);
    bool isPaintingMask() const;

    /// `scale` is the surface's: pixels of the list per pixel of the surface, or 0 for a part made to be stretched;
    /// `shown` is the scale however the part is made.
    Vertex prepare(const Ref<Surface>& surface, const Ink& ink, const Rectangle& pixels, double scale = 0,
                   double shown = 0);
    /// `area` is the figure's, in pixels.
    Batch& batchFor(const Ref<Surface>& surface, bool isLarge, double area);
    void addTriangle(std::size_t first, std::size_t second, std::size_t third);
    /// Notes, on the batch of the figure just drawn, the whole pixels of a part of it that it paints solid: when it is
    /// drawn upright, unfaded and unfiltered, with no mask.
    void noteCover(const Rectangle& solid);

    DrawList& _list;
    Inherited _now;
    std::vector<Figure>* _recording = nullptr; // Takes the figures in place of the list, while recording.
};

} // namespace lumbrook
