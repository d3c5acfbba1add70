/*
 * Turns the elements of the art files into Art records, each with a recipe for its PNG. The
 * constructor first files every source by name and only then describes them, in parallel, because
 * a sprite may draw another that is defined later. describe() measures the sprite, has its SVG
 * body written and fingerprints what the picture depends on; render() runs when the recipe is
 * cooked. Art records point at their source elements, so those must stay where they are.
 */
#include "art/SpriteBook.h"

#include "platform/data/Base64.h"

namespace lumbrook::bake {

namespace {

constexpr double LARGEST_SIDE = 4064; // In pixels: what fits across an atlas.

/// Where a shape of the sprite lands: shifted and scaled by the groups around it. Turned ones are not followed.
struct Placing {
    Point at;
    Point scale{1, 1};
};

// Adds the box of every matching shape below these elements, handing the combined shift and scale
// down the tree.
void collectFaces(const std::vector<Element>& elements, const Placing& outer, std::string_view tag,
                  std::vector<Face>& faces) {
    for (const Element& element : elements) {
        if (element.number("rotate", 0) != 0 || element.has("transform"))
            continue;
        const Point at = element.pair("at", {});
        const Point scale = element.pair("scale", {1, 1});
        // A child's shift is scaled by the groups around it: at 3 within a group at 10 with scale
        // 2, it lands at 16.
        const Placing placing{{outer.at.x + at.x * outer.scale.x, outer.at.y + at.y * outer.scale.y},
                              {outer.scale.x * scale.x, outer.scale.y * scale.y}};
        if (element.tag == tag) {
            // A negative scale mirrors the shape about its own middle, which leaves the box the
            // same, so only its amount counts.
            const Point size{element.number("w") * std::abs(placing.scale.x),
                             element.number("h") * std::abs(placing.scale.y)};
            // The smaller scale decides the radius, and half the shorter side limits it: 20 on a
            // box of 60 by 30 becomes 15.
            const double radius =
                std::min(element.number("r", 0) * std::min(std::abs(placing.scale.x), std::abs(placing.scale.y)),
                         std::min(size.x, size.y) / 2);
            faces.push_back({{placing.at.x - size.x / 2, placing.at.y - size.y / 2, size.x, size.y}, radius});
        } else if (element.tag != "draw") {
            // Another sprite's shapes under a draw element are not looked up, so a button drawn
            // inside this sprite does not lend it its face.
            collectFaces(element.children, placing, tag, faces);
        }
    }
}

/// The one `<face>`, `<inner>` or `<opaque>` (the tag) that the sprite draws, from its top left corner.
std::optional<Face> faceOf(const Element& sprite, Point origin, std::string_view tag) {
    std::vector<Face> faces;
    collectFaces(sprite.children, {}, tag, faces);
    // With none or several there is no single answer, and the sprite counts as having none.
    if (faces.size() != 1 || sprite.has("rows"))
        return std::nullopt;
    Face face = faces.front();
    // Shapes are placed from the sprite's origin. With the origin at 50, a box that starts at -40
    // starts 10 from the left edge.
    face.box.x += origin.x;
    face.box.y += origin.y;
    return face;
}

/// Every pixel whose middle lies inside the box, in stage units from the top left corner, must be solid.
void checkOpaque(const Picture& picture, const Rectangle& box, double density) {
    // Pixel n has its middle at n + 0.5. A box from 1.2 to 4.7 pixels gives 1 and 5, the end being
    // exclusive, so pixels 1 to 4 are checked.
    const int left = std::max(0, static_cast<int>(std::ceil(box.x * density - 0.5)));
    const int top = std::max(0, static_cast<int>(std::ceil(box.y * density - 0.5)));
    const int right = std::min(picture.width, static_cast<int>(std::floor(box.right() * density + 0.5)));
    const int bottom = std::min(picture.height, static_cast<int>(std::floor(box.bottom() * density + 0.5)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (picture.pixels[static_cast<std::size_t>(y) * picture.width + x] >> 24 != 0xFF)
                reject("<opaque> holds a pixel that is not solid, at {:.1f}, {:.1f}", x / density, y / density);
}

} // namespace

SpriteBook::SpriteBook(Oven& oven, const Palette& palette, std::vector<Element> sprites)
    : _oven(oven), _palette(palette), _illustrations(oven) {
    std::vector<const Element*> inOrder;
    for (Element& sprite : sprites) {
        if (sprite.tag != "sprite")
            sprite.fail("<{}> cannot stand at the top of an art file", sprite.tag);
        sprite.allowOnly("name file size origin atlas density rows");
        // The name must be settled here, before the lookups below use it.
        if (!sprite.has("name"))
            sprite.set("name", sprite.text("file"));
        if (const auto other = _sources.find(sprite.text("name")); other != _sources.end())
            sprite.fail("the sprite \"{}\" is already defined at {}", other->first, other->second.where);
        // Copied out first, because the element itself is moved away in the next statement.
        const std::string name = sprite.text("name");
        inOrder.push_back(&_sources.emplace(name, std::move(sprite)).first->second);
    }
    // Sized beforehand, so that each parallel task fills its own slot and the order of the files
    // is kept.
    _named.resize(inOrder.size());
    inParallel(inOrder.size(), [&](std::size_t index) { _named[index] = describe(*inOrder[index]); });
    for (const Art& art : _named) {
        // These pointers lead into _named, which must not grow or be reordered from here on.
        _byName[art.name] = &art;
        _oven.prepare(art.png);
    }
}

const Art* SpriteBook::find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const Art& SpriteBook::addUnnamed(Element sprite) {
    // A deque does not move its elements when one is added at the end, so the source pointers of
    // earlier sprites stay valid.
    Art art = describe(_unnamedSources.emplace_back(std::move(sprite)));
    // The key serves as the name. A sprite with the same key finds the entry taken, and the first
    // one is returned.
    art.name = art.png.key;
    _oven.prepare(art.png);
    return _unnamed.emplace(art.name, art).first->second;
}

Art SpriteBook::describe(const Element& sprite) {
    const double density = sprite.number("density", DENSITY);
    const Point size = sprite.pair("size");
    // At the default density of 1.5 the longest side allowed is about 2709 units.
    if (std::min(size.x, size.y) * density < 1 || std::max(size.x, size.y) * density > LARGEST_SIDE)
        sprite.fail("a side must be 1 to {} pixels long", LARGEST_SIDE);

    Art art{.name = sprite.text("name", ""),
            .source = &sprite,
            .size = size,
            .origin = sprite.pair("origin", size * 0.5),
            .magnification = DENSITY / density,
            .width = static_cast<int>(std::lround(size.x * density)),
            .height = static_cast<int>(std::lround(size.y * density))};
    art.face = faceOf(sprite, art.origin, "face");
    art.inner = faceOf(sprite, art.origin, "inner");
    art.opaque = faceOf(sprite, art.origin, "opaque");
    // Shared, because the recipe needs the drawing after this method has returned.
    const auto drawing = std::make_shared<const Drawing>(toDrawing(sprite, density, _palette, _sources));
    // A solid area is checked as the picture is made, so a picture made before has passed the same check.
    const std::string solid = art.opaque ? fmt::format("{} {} {} {}", art.opaque->box.x, art.opaque->box.y,
                                                       art.opaque->box.width, art.opaque->box.height)
                                         : "";
    // The body already contains the resolved palette colours and the shapes of drawn sprites, so a
    // change in either gives a new key. The art is captured before png is set, so the copy inside
    // the recipe holds no recipe of its own.
    art.png = {fingerprint(fmt::format("sprite {} {} {} {} {} {} {} {} {}", size.x, size.y, art.origin.x, art.origin.y,
                                       art.width, art.height, _illustrations.version(), drawing->body, solid)),
               [this, art, drawing] { return located(art.source->where, [&] { return render(art, *drawing); }); }};
    return art;
}

std::string SpriteBook::render(const Art& art, const Drawing& drawing) {
    std::string images;
    // Each image is one unit wide and centred on the origin; the use elements in the body scale it
    // to its size.
    for (const Drawing::Illustration& illustration : drawing.illustrations)
        images +=
            fmt::format(R"(<image id="{}" x="-.5" y="-.5" width="1" height="1" href="data:image/png;base64,{}"/>)",
                        illustration.id(), base64::encode(_illustrations.png(illustration.name, illustration.pixels)));
    // The view box starts at minus the origin, which puts the sprite's own zero point there. Width
    // and height are rounded to whole pixels separately, so the aspect ratio may differ slightly;
    // without "none" the drawing would be fitted inside and leave a thin gap.
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
                    -art.origin.x, -art.origin.y, art.size.x, art.size.y, images, drawing.body);
    const Picture picture = Picture::fromSvg(svg, art.width, art.height);
    if (art.opaque)
        checkOpaque(picture, art.opaque->box, static_cast<double>(art.width) / art.size.x);
    return picture.toPng();
}

} // namespace lumbrook::bake
