/*
 * Groups the sprites by atlas, packs each group, and hands the Oven recipes for the sheets, their
 * XML descriptions, the loose pictures and the contact sheets. Packing happens while planning,
 * since the description and the sheet's key need the sprites' places; a sheet's pixels are put
 * together only when its recipe is made. The recipes refer to the book and its art, so both must
 * outlive the Oven's run().
 */
#include "art/Atlas.h"

#include "art/Review.h"

#include <pugixml.hpp>

#include <sstream>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace lumbrook::bake {

namespace {

constexpr int PNG_MARGIN = 2;
constexpr int JPEG_BLOCK = 8; // A JPEG's errors spread over a block, so no two sprites share one.
constexpr int NARROWEST = 256;
constexpr int WIDEST = 4096;
constexpr int TALLEST = 8192;

// The path is normalised before the test, so "a/../../x.png" becomes "../x.png" and is rejected,
// while a leading slash is simply dropped.
void planLoosePicture(Oven& oven, const SpriteBook& book, const Art& art) {
    const Path file = Path(art.source->text("file")).relative_path().lexically_normal();
    if (*file.begin() == ".." || !isOneOf(file.extension().string(), ".png .jpg"))
        reject("\"{}\" should be a .png or .jpg inside the package", file.string());
    // The key must differ from the PNG's, or the two encodings would share one cache entry.
    const Recipe jpeg{art.png.key + "-jpeg", [&book, &art] { return book.pictureOf(art).toJpeg(); }};
    oven.write("package" / file, file.extension() == ".png" ? Recipe{art.png} : jpeg);
}

// The description states one scale for the whole sheet, which is why the sprites must agree. An
// empty atlas gets the plain DENSITY.
double commonDensity(const std::vector<const Art*>& sprites) {
    for (const Art* art : sprites)
        if (art->magnification != sprites.front()->magnification)
            art->source->fail("the sprites of an atlas must all have the same density");
    return sprites.empty() ? DENSITY : DENSITY / sprites.front()->magnification;
}

} // namespace

Atlas::Atlas(std::string sheetName, std::vector<const Art*> sprites, double density)
    : _sheetName(std::move(sheetName)), _density(density), _isJpeg(_sheetName.ends_with(".jpg")),
      _margin(_isJpeg ? JPEG_BLOCK : PNG_MARGIN) {
    // Tries 256, 512, 1024 and 2048 pixels square, then 4096 by 8192. A pack() that fails leaves
    // the members as they were, so the next size starts afresh.
    for (int side = NARROWEST; side <= WIDEST; side *= 2)
        if (pack(sprites, side, side == WIDEST ? TALLEST : side))
            return;
    reject("the sprites of {} do not fit on {} by {} pixels", _sheetName, WIDEST, TALLEST);
}

bool Atlas::pack(const std::vector<const Art*>& sprites, int width, int height) {
    // Rounds a side up to a multiple of the margin and adds a margin at both ends. With a margin
    // of 8, a side of 10 gives (10 + 23) / 8 * 8 = 32, which is 8 + 16 + 8. Boxes of such sizes
    // keep JPEG sprites starting on block edges.
    const auto padded = [this](int side) { return (side + 3 * _margin - 1) / _margin * _margin; };
    std::vector<stbrp_rect> boxes;
    for (const Art* art : sprites)
        boxes.push_back({.w = padded(art->width), .h = padded(art->height)});
    stbrp_context packer;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    if (!boxes.empty() && !stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size())))
        return false;

    // The packer returns the boxes in the order they came in, so an index still means the same
    // sprite. The sheet shrinks to the boxes' far edges; without sprites it stays 1 by 1.
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const stbrp_rect& box = boxes[index];
        _regions.push_back({sprites[index], box.x + _margin, box.y + _margin});
        _width = std::max(_width, box.x + box.w);
        _height = std::max(_height, box.y + box.h);
    }
    return true;
}

std::string Atlas::description() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = _sheetName.c_str();
    root.append_attribute("scale") = _density;
    for (const Region& region : _regions) {
        const Art& art = *region.art;
        const int rows = static_cast<int>(art.source->text("rows", "").size());
        const int height = art.height / std::max(1, rows);
        for (int row = 1; row <= std::max(1, rows); ++row) {
            pugi::xml_node entry = root.append_child("SubTexture");
            entry.append_attribute("name") = (rows > 0 ? fmt::format("{}{:02}", art.name, row) : art.name).c_str();
            entry.append_attribute("x") = region.x;
            // Each character of `rows` stands for a row, and rows count from the bottom up: at y
            // 2, a sprite 96 high with 3 rows has row 1 at 2 + 96 - 32 = 66 and row 3 at 2.
            entry.append_attribute("y") = region.y + art.height - row * height;
            entry.append_attribute("width") = art.width;
            entry.append_attribute("height") = height;
            // The sprite's own pixels a unit: in a clip bundle, a denser sprite has more than the atlas's scale.
            const double pixels = DENSITY / art.magnification;
            for (const auto& [attribute, face] :
                 {std::pair{"face", &art.face}, std::pair{"inner", &art.inner}, std::pair{"opaque", &art.opaque}})
                if (*face && rows == 0)
                    entry.append_attribute(attribute) =
                        fmt::format("{:.1f} {:.1f} {:.1f} {:.1f} {:.1f}", (*face)->box.x * pixels,
                                    (*face)->box.y * pixels, (*face)->box.width * pixels, (*face)->box.height * pixels,
                                    (*face)->radius * pixels)
                            .c_str();
        }
    }
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

// The key covers the places, through the description, and the sprites' own keys, so moving or
// redrawing a sprite makes a new sheet. The recipe holds a copy of the atlas because planArt()'s
// own is gone before the Oven runs.
Recipe Atlas::sheet(const SpriteBook& book) const {
    std::string contents = description();
    for (const Region& region : _regions)
        contents += region.art->png.key;
    return {fingerprint(contents), [atlas = *this, &book] {
                Picture sheet(atlas._width, atlas._height);
                for (const Region& region : atlas._regions)
                    sheet.stamp(book.pictureOf(*region.art), region.x, region.y, atlas._margin);
                return atlas._isJpeg ? sheet.toJpeg() : sheet.toPng();
            }};
}

namespace {

void placeInAtlases(const Art& art, std::map<std::string, std::vector<const Art*>>& byAtlas) {
    for (const std::string& atlas : split(art.source->text("atlas"))) {
        // Checked first, because operator[] would quietly add an atlas that no sheet is made for.
        if (!byAtlas.contains(atlas))
            art.source->fail("catalog.json has no atlas \"{}\"", atlas);
        byAtlas[atlas].push_back(&art);
    }
}

} // namespace

void planArt(Oven& oven, const SpriteBook& book, const Value& sheetNames, const std::vector<const Art*>& made) {
    // Gives each listed atlas an entry, even one that stays empty; placeInAtlases() takes a
    // missing entry for an unknown name.
    std::map<std::string, std::vector<const Art*>> byAtlas;
    for (const Value& sheetName : sheetNames.items())
        byAtlas[Path(sheetName.toText()).stem()];

    std::map<std::string, std::vector<const Art*>> bySource;
    for (const Art& art : book.named()) {
        bySource[art.source->sourceName(oven.folders().content / "art")].push_back(&art);
        if (art.source->has("file")) {
            located(art.source->where, [&] { planLoosePicture(oven, book, art); });
            continue;
        }
        placeInAtlases(art, byAtlas);
    }
    for (const Art* art : made)
        placeInAtlases(*art, byAtlas);

    for (const Value& entry : sheetNames.items()) {
        const Path sheetName = entry.toText();
        const std::vector<const Art*>& sprites = byAtlas[sheetName.stem()];
        const double density = commonDensity(sprites);
        const Atlas atlas = located("catalog.json", [&] { return Atlas(sheetName, sprites, density); });
        oven.write(GRAPHICS_FOLDER / sheetName, atlas.sheet(book));
        // Two sheets whose names differ only in their extension would both claim this .xml, which
        // the Oven rejects.
        oven.write((GRAPHICS_FOLDER / sheetName).replace_extension(".xml"), atlas.description());
        planContactSheet(oven, book, "atlases" / sheetName.stem(), sprites);
    }
    for (const auto& [source, sprites] : bySource)
        planContactSheet(oven, book, Path("art") / source, sprites);
}

} // namespace lumbrook::bake
