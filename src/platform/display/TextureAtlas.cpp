/*
 * Cuts a sheet into named textures by an XML description. Both loaders parse the XML and pass its
 * root to cut(), which makes one texture for each entry, all on the sheet's own surface, so no
 * pixels are copied. The density set on that surface therefore applies to the whole atlas.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/display/render/Surface.h"

#include <pugixml.hpp>

#include <sstream>

namespace lumbrook {

namespace {

// A missing attribute reads as 0, so an entry without frame attributes gets an empty frame, which
// cut() treats as none.
Rectangle rectangleOf(pugi::xml_node node, const char* x, const char* y, const char* width, const char* height) {
    return {node.attribute(x).as_double(), node.attribute(y).as_double(), node.attribute(width).as_double(),
            node.attribute(height).as_double()};
}

/// "x y width height radius" in pixels, or nothing when any of it is missing or wrong.
std::optional<Texture::Face> faceOf(pugi::xml_node entry, const char* name, double scale) {
    const pugi::xml_attribute attribute = entry.attribute(name);
    if (!attribute)
        return std::nullopt;
    std::istringstream words(attribute.value());
    double x = 0, y = 0, width = 0, height = 0, radius = 0;
    // Reading stops after the fifth number, so anything behind it is ignored.
    if (!(words >> x >> y >> width >> height >> radius) || !(width > 0 && height > 0 && radius >= 0))
        return std::nullopt;
    return Texture::Face{{x / scale, y / scale, width / scale, height / scale}, radius / scale};
}

Ref<TextureAtlas> cut(const Ref<Texture>& sheet, pugi::xml_node description) {
    if (!sheet || !description)
        return nullptr;
    // The description's scale wins; the sheet's own is used only when the attribute is absent. The
    // test below also turns away zero, negative values and NaN, since lengths are divided by it.
    const double scale = description.attribute("scale").as_double(sheet->scale());
    if (!(scale > 0))
        return nullptr;
    sheet->surface()->setDensity(scale);

    TextureAtlas::Textures textures;
    for (const pugi::xml_node entry : description.children("SubTexture")) {
        const Rectangle region = rectangleOf(entry, "x", "y", "width", "height");
        const Rectangle frame = rectangleOf(entry, "frameX", "frameY", "frameWidth", "frameHeight");
        const auto texture = std::make_shared<Texture>(sheet->surface(), region, scale,
                                                       frame.isEmpty() ? std::nullopt : std::optional(frame));
        texture->setFace(faceOf(entry, "face", scale));
        texture->setInner(faceOf(entry, "inner", scale));
        // Read like a face, so the attribute needs a radius too, though only the box is kept: "10
        // 10 80 40 0" at scale 2 gives (5, 5, 40, 20).
        if (const auto opaque = faceOf(entry, "opaque", scale))
            texture->setOpaque(opaque->box);
        // A later entry of the same name replaces the earlier one.
        textures[entry.attribute("name").value()] = texture;
    }
    return std::make_shared<TextureAtlas>(std::move(textures));
}

} // namespace

void TextureAtlas::setDrawnScale(double scale) {
    if (!_textures.empty() && scale > 0) {
        // Any texture will do, as cut() gives them all the same surface and scale. Scale 2 drawn
        // at 0.5 makes a density of 4.
        const Texture& any = *_textures.begin()->second;
        any.surface()->setDensity(any.scale() / scale);
    }
}

Ref<TextureAtlas> TextureAtlas::fromXml(std::string_view xml, const Ref<Texture>& sheet) {
    pugi::xml_document document;
    return document.load_buffer(xml.data(), xml.size()) ? cut(sheet, document.child("TextureAtlas")) : nullptr;
}

Ref<TextureAtlas> TextureAtlas::fromFile(const std::filesystem::path& xmlFile) {
    pugi::xml_document document;
    if (!document.load_file(xmlFile.c_str()))
        return nullptr;
    const pugi::xml_node description = document.child("TextureAtlas");
    // Only the file name is used below, so directories in imagePath are dropped. Without a root
    // element the attribute reads as empty, and cut() returns null.
    const std::filesystem::path sheetName = description.attribute("imagePath").value();
    return cut(Texture::fromFile(xmlFile.parent_path() / sheetName.filename()), description);
}

Ref<Texture> TextureAtlas::texture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

} // namespace lumbrook
