/*
 * Turns a display tree into triangles grouped into draw calls. paint() saves `_now`, folds the
 * object's own settings into it, lets the object call back into the drawing functions, and
 * restores it, so siblings do not affect one another. Figures reach drawQuad() or fillPolygon(),
 * which bring them to pixels, drop what misses the clip, and call prepare() before they append
 * vertices and triangles. That order matters, because prepare() makes the last batch the right one
 * and addTriangle() and noteCover() write to whichever batch is last. While `_recording` is set,
 * figures go to that vector and the list stays untouched.
 */
#include "platform/display/render/Painter.h"

#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/render/Surface.h"

#include <algorithm>

namespace lumbrook {

namespace {

/// A quad that covers this share of the target is drawn apart from the small ones. A software renderer pays for every
/// surface of a batch at every pixel, which is nothing for bubbles and dear for a backdrop.
constexpr double LARGE_SHARE = 0.1;
/// For the same reason, a batch takes another surface only while its pixels times its surfaces stay under this share
/// of the target: beyond it, another draw call is cheaper than sampling every surface at every pixel.
constexpr double SHARED_SAMPLES_SHARE = 0.1;
/// A glow is blurred on a surface so coarse that it reaches this many pixels.
constexpr double GLOW_REACH_PIXELS = 4;
// Caps the longer side of a silhouette. An object 4096 units wide with a blur of 8 gets a scale of
// 0.25 and not 0.5, so its blur reaches two pixels there.
constexpr double MAX_GLOW_SIDE = 1024;

// Needs at least one point, since the first one seeds both corners.
Rectangle boundsOf(std::span<const Point> points) {
    Point low = points.front();
    Point high = low;
    for (const Point& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Takes the vertex by value, so one prepared vertex can serve as the pattern for all corners of a
// figure.
Vertex placed(Vertex vertex, Point position, Point coordinates = {}) {
    vertex.x = static_cast<float>(position.x);
    vertex.y = static_cast<float>(position.y);
    vertex.u = static_cast<float>(coordinates.x);
    vertex.v = static_cast<float>(coordinates.y);
    return vertex;
}

/// The unit vector at a right angle to an edge of a convex figure, away from its centre.
Point outwardNormal(Point from, Point to, Point center) {
    const Point edge = to - from;
    // Two equal points in a row have no direction, and dividing by their length would fail. A zero
    // normal leaves the corner to its other edge.
    if (edge == Point())
        return {};
    const Point normal = Point{edge.y, -edge.x} * (1 / edge.length());
    const Point outwards = from - center;
    // The outline may run either way round, so the side is settled by the centre: a normal that
    // points towards it is turned about.
    return normal.x * outwards.x + normal.y * outwards.y < 0 ? normal * -1 : normal;
}

/// The scale at which a quad shows its surface, along the side that it shrinks most; 0 when it shows none of it.
double shownScale(const Surface& surface, const Corners& coordinates, const Corners& pixels) {
    const PixelSize size = surface.size();
    double scale = 0;
    // Corners 1 and 2 are the neighbours of corner 0, so these are the two sides of the quad;
    // corner 3 lies opposite.
    for (const std::size_t corner : {1, 2}) {
        const Point across = coordinates[corner] - coordinates[0];
        const double texels = Point{across.x * size.width, across.y * size.height}.length();
        // A side that spans no texels says nothing about scale and is passed over. A surface of
        // 100×50 shown whole on 50×50 pixels gives 0.5 and 1, so the result is 0.5.
        if (texels > 0) {
            const double side = (pixels[corner] - pixels[0]).length() / texels;
            scale = scale > 0 ? std::min(scale, side) : side;
        }
    }
    return scale;
}

} // namespace

Painter::Painter(DrawList& list, const Matrix& toPixels) : _list(list), _now{toPixels} {
    _now.state.clip = {0, 0, static_cast<double>(list.size.width), static_cast<double>(list.size.height)};
}

std::vector<Painter::Figure> Painter::record(std::span<const Ref<DisplayObject>> objects) {
    constexpr double REACH = 1e9; // Nothing is out of view.
    // The constructor wants a list, but nothing is written to this one. Its zero size would make
    // an empty clip, which is why the clip is replaced below.
    DrawList unused;
    Painter painter(unused, Matrix());
    std::vector<Figure> figures;
    painter._recording = &figures;
    painter._now.state.clip = {-REACH, -REACH, 2 * REACH, 2 * REACH};
    for (const auto& object : objects)
        if (object)
            painter.paint(*object);
    return figures;
}

// The kept points pass through the present transform, and the kept opacity is multiplied by the
// present alpha: recorded at 0.5 and replayed in an object at 0.5, a figure shows at 0.25.
void Painter::replay(std::span<const Figure> figures) {
    for (const Figure& figure : figures) {
        if (figure.isPolygon) {
            fillPolygon(figure.outline, figure.ink.color, figure.ink.opacity);
        } else {
            Corners corners;
            std::ranges::copy(figure.outline, corners.begin());
            drawQuad(figure.surface, figure.coordinates, corners, figure.ink, figure.isFill);
        }
    }
}

void Painter::paint(const DisplayObject& object) {
    // Written as a negated comparison so that an alpha that is not a number is turned away too.
    if (!object.visible || !(object.alpha > 0))
        return;
    // Drawing may also narrow the clip, so the whole state is kept and put back, not just what
    // inherit() changes.
    const Inherited outer = _now;
    inherit(object);
    if (_recording) {
        if (_now.toPixels.isInvertible())
            object.draw(*this);
    } else if (_now.toPixels.isInvertible()) {
        // The glow goes into the list before the object, which therefore covers it. Within a mask,
        // glows and further masks are left out.
        if (object.glow && !isPaintingMask())
            paintGlow(object);
        if (object.mask && !isPaintingMask())
            paintMasked(object);
        else
            object.draw(*this);
    }
    _now = outer;
}

void Painter::inherit(const DisplayObject& object) {
    _now.toPixels = object.transform().then(_now.toPixels);
    // Only the shape of a mask counts. A descendant's blend mode must not get through either: it
    // would overwrite the pass that marks this as a mask.
    if (isPaintingMask())
        return;
    // Capped at 1 so that a child cannot undo its parent's fade: 2 inside 0.5 stays 0.5.
    _now.alpha *= std::min(object.alpha, 1.0);
    // Auto keeps what the parent handed down. Add leaves the pass at Paint and is expressed in the
    // vertex colours, so it can share a batch with ordinary figures.
    if (object.blendMode != BlendMode::Auto) {
        _now.isAdditive = object.blendMode == BlendMode::Add;
        _now.state.pass = object.blendMode == BlendMode::Erase ? Pass::Erase : Pass::Paint;
    }
    if (object.colorFilter) {
        const ColorMatrixFilter outer = _now.state.colorFilter.value_or(ColorMatrixFilter());
        _now.state.colorFilter = ColorMatrixFilter(*object.colorFilter).concat(outer);
    }
}

bool Painter::isPaintingMask() const {
    return _now.state.pass == Pass::RaiseMask || _now.state.pass == Pass::LowerMask;
}

// The mask is drawn at the outer depth to raise it, the object one deeper, and the mask again at
// that deeper level to lower it. A masked descendant does the same from the depth it finds, so the
// levels nest.
void Painter::paintMasked(const DisplayObject& object) {
    const Inherited unmasked = _now;
    paintMask(object, Pass::RaiseMask);
    _now = unmasked;
    ++_now.state.maskDepth;
    object.draw(*this);
    // The object may have narrowed the clip. Starting again from the saved state makes the
    // lowering triangles cover the same pixels as the raising ones.
    _now = unmasked;
    ++_now.state.maskDepth;
    paintMask(object, Pass::LowerMask);
}

void Painter::paintMask(const DisplayObject& object, Pass pass) {
    // Starts from fresh settings, so the object's alpha, blending and colour filter do not reach
    // its mask; clip and mask depth carry on.
    _now = {.toPixels = object.maskTransform().then(_now.toPixels),
            .state = {.pass = pass, .clip = _now.state.clip, .maskDepth = _now.state.maskDepth}};
    object.mask->draw(*this);
}

void Painter::paintGlow(const DisplayObject& object) {
    const GlowFilter& glow = *object.glow;
    const Rectangle area = object.localBounds().inflated(glow.blur, glow.blur);
    const bool drawsItsOwn = dynamic_cast<const TextField*>(&object);
    // The test of the blur must precede the division by it, and the test of the view saves drawing
    // a silhouette that nobody would see.
    if (drawsItsOwn || glow.blur <= 0 || glow.strength <= 0 || !isInView(area))
        return;

    // With a blur of 8 and an area of 200×100, the scale is 4 / 8 = 0.5 and the silhouette 101×51
    // pixels.
    const double scale = std::min(GLOW_REACH_PIXELS / glow.blur, MAX_GLOW_SIDE / std::max(area.width, area.height));
    DrawList silhouette{{static_cast<int>(area.width * scale) + 1, static_cast<int>(area.height * scale) + 1}};
    // Copied out because the list is moved away in the call that still needs its size.
    const PixelSize size = silhouette.size;
    Painter painter(silhouette, {scale, 0, 0, scale, -area.x * scale, -area.y * scale});
    // Calls draw() and not paint(), which would come back here for the same glow without end. The
    // object's fade is applied later, to the finished quad.
    object.draw(painter);

    const Pass pass = std::exchange(_now.state.pass, Pass::Glow);
    // The quad's size is worked back from whole pixels, 101 / 0.5 = 202 units in the example, so
    // that the silhouette is not squeezed into the area.
    drawQuad(std::make_shared<Surface>(size, std::move(silhouette)), Rectangle{0, 0, 1, 1}.corners(),
             Rectangle{area.x, area.y, size.width / scale, size.height / scale}.corners(),
             {.color = glow.color, .opacity = glow.alpha, .sharpness = glow.strength});
    _now.state.pass = pass;
}

bool Painter::clip(const Rectangle& area) {
    if (_recording)
        return true;
    const Rectangle pixels = _now.toPixels.apply(area);
    // Rounds both edges and not the width, so that areas sharing an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21.
    const Point corner{std::round(pixels.x), std::round(pixels.y)};
    _now.state.clip = _now.state.clip.intersection(
        {corner.x, corner.y, std::round(pixels.right()) - corner.x, std::round(pixels.bottom()) - corner.y});
    return !_now.state.clip.isEmpty();
}

bool Painter::isInView(const Rectangle& area) const {
    return _now.toPixels.apply(area).intersects(_now.state.clip);
}

// The square root of the factor by which areas grow: stretched 2 by 8, a unit counts as 4 pixels.
// Mirroring makes the determinant negative, hence the absolute value.
double Painter::pixelsPerUnit() const {
    const Matrix& matrix = _now.toPixels;
    return std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
}

void Painter::fillRectangle(const Rectangle& area, Color color) {
    drawQuad(nullptr, {}, area.corners(), {color});
}

void Painter::drawTexture(const Texture& texture, const Rectangle& part, const Rectangle& area, Color color,
                          bool isFill) {
    const Rectangle shown = part.intersection(texture.content());
    if (shown.isEmpty() || area.isEmpty())
        return;
    const Point stretch{area.width / part.width, area.height / part.height};
    // Keeps the shown part where it would lie if all of `part` were drawn: when 100 units fill 200
    // and the content starts 10 units in, the target starts 20 in.
    const Rectangle target{area.x + (shown.x - part.x) * stretch.x, area.y + (shown.y - part.y) * stretch.y,
                           shown.width * stretch.x, shown.height * stretch.y};
    Corners coordinates = shown.corners();
    for (Point& corner : coordinates)
        corner = texture.surfaceCoordinates(corner);
    drawQuad(texture.surface(), coordinates, target.corners(), {color}, isFill);
    // Follows drawQuad(), since the cover is noted on the last batch. If the quad was dropped as
    // out of view, its cover is empty within the same clip and is dropped too.
    if (const auto& opaque = texture.opaque()) {
        const Rectangle solid = opaque->intersection(shown);
        if (!solid.isEmpty())
            noteCover({area.x + (solid.x - part.x) * stretch.x, area.y + (solid.y - part.y) * stretch.y,
                       solid.width * stretch.x, solid.height * stretch.y});
    }
}

void Painter::noteCover(const Rectangle& solid) {
    const Matrix& matrix = _now.toPixels;
    const DrawState& state = _now.state;
    // A cover promises that nothing shows through, so whatever could let something through rules
    // it out. Under rotation or skew, the bounds would take in pixels that are not painted.
    if (_recording || isPaintingMask() || _list.batches.empty() || _now.alpha < 1 || _now.isAdditive ||
        state.pass != Pass::Paint || state.maskDepth > 0 || state.colorFilter || matrix.b != 0 || matrix.c != 0)
        return;
    const Rectangle pixels = matrix.apply(solid);
    // The pixels that lie inside whole, whose middles are at least half a pixel inside.
    const double left = std::ceil(pixels.x);
    const double top = std::ceil(pixels.y);
    // Edges move inwards: 10.3 to 20.7 leaves pixels 11 to 19, nine of them.
    const Rectangle whole =
        Rectangle{left, top, std::floor(pixels.right()) - left, std::floor(pixels.bottom()) - top}.intersection(
            state.clip);
    if (!whole.isEmpty())
        _list.batches.back().covers.push_back(whole);
}

void Painter::drawQuad(const Ref<Surface>& surface, const Corners& coordinates, const Corners& corners, const Ink& ink,
                       bool isFill) {
    Corners pixels = corners;
    for (Point& corner : pixels)
        corner = _now.toPixels.apply(corner);
    if (_recording) {
        Ink kept = ink;
        // A figure has no alpha of its own, so the inherited one is folded into its opacity.
        kept.opacity *= _now.alpha;
        _recording->push_back({surface, coordinates, {pixels.begin(), pixels.end()}, kept, isFill});
        return;
    }
    const Rectangle covered = boundsOf(pixels).intersection(_now.state.clip);
    if (covered.isEmpty())
        return;

    const double shown = surface ? shownScale(*surface, coordinates, pixels) : 0;
    // A fill passes 0 as its scale, which cannot raise the batch's largest one, while its real
    // scale still counts towards the least.
    const Vertex vertex = prepare(surface, ink, covered, isFill ? 0 : shown, shown);
    const std::size_t first = _list.vertices.size();
    for (std::size_t i = 0; i < pixels.size(); ++i)
        _list.vertices.push_back(placed(vertex, pixels[i], coordinates[i]));
    addTriangle(first, first + 1, first + 2);
    addTriangle(first + 1, first + 3, first + 2);
}

void Painter::fillPolygon(std::span<const Point> outline, Color color, double opacity) {
    std::vector<Point> pixels;
    Point center;
    // The mean of the points lies inside a convex outline, which is all that outwardNormal() asks
    // of it.
    for (const Point& point : outline)
        center = center + pixels.emplace_back(_now.toPixels.apply(point)) * (1.0 / outline.size());
    if (_recording) {
        _recording->push_back({.outline = std::move(pixels),
                               .ink = {.color = color, .opacity = opacity * _now.alpha},
                               .isPolygon = true});
        return;
    }
    const Rectangle covered = boundsOf(pixels).intersection(_now.state.clip);
    if (covered.isEmpty())
        return;

    const Vertex solid = prepare(nullptr, {color, opacity}, covered);
    Vertex clear = solid;
    clear.color = {};
    // prepare() saw only the solid vertex, but the rim fades to clear even at full opacity.
    _list.batches.back().isTranslucent = true;

    // Each point becomes a solid vertex half a pixel inside the edge and a clear one half a pixel outside.
    const std::size_t first = _list.vertices.size();
    const std::size_t count = pixels.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Point before = outwardNormal(pixels[(i + count - 1) % count], pixels[i], center);
        const Point after = outwardNormal(pixels[i], pixels[next], center);
        // Lengthens the offset at a corner so that both edges move by half a pixel. On a straight
        // run the factor is 1 / 2 and the offset half a normal; at a right angle it is 1. The
        // floor of 0.5 holds it to 2, or sharp points would shoot far out.
        const double mitre = 1 / std::max(1 + before.x * after.x + before.y * after.y, 0.5);
        const Point offset = (before + after) * (mitre / 2);
        _list.vertices.push_back(placed(solid, pixels[i] - offset));
        _list.vertices.push_back(placed(clear, pixels[i] + offset));
        // Solid vertices have even offsets and clear ones odd. This triangle fans out the inside,
        // and the next two fill the rim. They may name vertices that a later turn of the loop
        // appends.
        addTriangle(first, first + 2 * i, first + 2 * next);
        addTriangle(first + 2 * i, first + 2 * i + 1, first + 2 * next);
        addTriangle(first + 2 * i + 1, first + 2 * next + 1, first + 2 * next);
    }
}

/// Makes the last batch one that can take a figure, and gives the vertex that the figure's own are copied from.
Vertex Painter::prepare(const Ref<Surface>& surface, const Ink& ink, const Rectangle& pixels, double scale,
                        double shown) {
    const double area = pixels.width * pixels.height;
    // On a target of 800×600, a figure is large above 48000 pixels.
    const bool isLarge = area > LARGE_SHARE * _list.size.width * _list.size.height;
    Batch& batch = batchFor(surface, isLarge, area);
    batch.area += area;
    Vertex vertex{.edge = static_cast<float>(ink.edge),
                  .sharpness = static_cast<float>(ink.sharpness),
                  .slot = Vertex::NO_SURFACE};
    if (surface) {
        // A surface not found gives the index one past the end, which is where it is then
        // appended. batchFor() has made sure of room for it, and the three vectors grow together
        // to keep their indices matched.
        vertex.slot = static_cast<std::uint8_t>(std::ranges::find(batch.surfaces, surface) - batch.surfaces.begin());
        if (vertex.slot == batch.surfaces.size()) {
            batch.surfaces.push_back(surface);
            batch.scales.push_back(0);
            batch.leastScales.push_back(shown);
        }
        batch.scales[vertex.slot] = std::max(batch.scales[vertex.slot], scale);
        batch.leastScales[vertex.slot] = std::min(batch.leastScales[vertex.slot], shown);
    }

    const double alpha = isPaintingMask() ? 1 : std::clamp(_now.alpha * ink.opacity, 0.0, 1.0);
    // Adding 0.5 rounds to the nearest: 255 at half opacity gives 128.
    const auto channel = [alpha](Color value) { return static_cast<std::uint8_t>((value & 0xFF) * alpha + 0.5); };
    // With premultiplied colours, light that hides nothing is added: no change of blending, so no new batch.
    vertex.color = {channel(ink.color >> 16), channel(ink.color >> 8), channel(ink.color),
                    channel(_now.isAdditive ? 0 : 0xFF)};
    batch.isTranslucent |= vertex.color[3] != 0xFF;
    // A glow's quad carries its strength as sharpness, so it sets this flag as well.
    batch.hasGlyphs |= ink.sharpness > 0;
    return vertex;
}

Batch& Painter::batchFor(const Ref<Surface>& surface, bool isLarge, double area) {
    // Only the last batch is considered, because joining an earlier one would put the figure
    // beneath things drawn since.
    if (!_list.batches.empty()) {
        Batch& last = _list.batches.back();
        const bool isBound = !surface || std::ranges::find(last.surfaces, surface) != last.surfaces.end();
        const std::size_t surfaces = last.surfaces.size() + (isBound ? 0 : 1);
        // On 800×600 the limit is 48000 samples, so two surfaces may share a batch up to 24000
        // pixels in all.
        const bool isShared = surfaces > 1 && (last.area + area) * static_cast<double>(surfaces) >
                                                  SHARED_SAMPLES_SHARE * _list.size.width * _list.size.height;
        // A glow blurs the one silhouette it is drawn from, so it shares its batch with no other.
        const std::size_t room = last.state.pass == Pass::Glow ? 1 : Batch::MAX_SURFACES;
        const bool hasRoom = !last.isLarge && surfaces <= room;
        const bool isCheap = last.surfaces.size() <= (surface ? 1 : 0) && !last.hasGlyphs;
        // A large figure joins only a batch that holds no glyphs and no surface but its own. A
        // small one that needs no new surface may join even a large batch.
        if (last.state == _now.state && !isShared && (isLarge ? isBound && isCheap : isBound || hasRoom)) {
            last.isLarge |= isLarge;
            return last;
        }
    }
    // Starts at the present end of the indices. Since only the last batch grows, the indices of a
    // batch stay in one unbroken run.
    return _list.batches.emplace_back(
        Batch{.state = _now.state, .firstIndex = _list.indices.size(), .isLarge = isLarge});
}

void Painter::addTriangle(std::size_t first, std::size_t second, std::size_t third) {
    _list.indices.push_back(static_cast<std::uint32_t>(first));
    _list.indices.push_back(static_cast<std::uint32_t>(second));
    _list.indices.push_back(static_cast<std::uint32_t>(third));
    _list.batches.back().indexCount += 3;
}

} // namespace lumbrook
