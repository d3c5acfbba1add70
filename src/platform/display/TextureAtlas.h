#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string_view>

namespace lumbrook {

/// Named textures on one sheet, described by
/// `<TextureAtlas imagePath scale><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>` in
/// pixels.
class TextureAtlas {
public:
    using Textures = std::map<std::string, Ref<Texture>, std::less<>>;

    /// These give null when the description or the picture cannot be read. The description's scale holds.
    static Ref<TextureAtlas> fromXml(std::string_view xml, const Ref<Texture>& sheet);
    /// Finds the sheet beside the description, by its imagePath.
    static Ref<TextureAtlas> fromFile(const std::filesystem::path& xmlFile);

    explicit TextureAtlas(Textures textures) : _textures(std::move(textures)) {}

    /// Null when there is none of that name.
    Ref<Texture> texture(std::string_view name) const;
    const Textures& textures() const { return _textures; }

private:
    Textures _textures;
};

} // namespace lumbrook
