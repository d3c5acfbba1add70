#pragma once

#include "art/SpriteBook.h"

#include <set>

namespace lumbrook::bake {

/// The bitmap font "MergeProBitmap", set from the typeface: its glyph image, a sprite of that name, and its glyph
/// table, packaged beside the typeface.
class BitmapFont {
public:
    static constexpr const char* NAME = "MergeProBitmap";
    static constexpr const char* TABLE_FILE = "package/fonts/MergeProBitmap.fnt";

    /// Sets the characters that the package's texts use, and every printable ASCII one. The glyph image goes into
    /// each atlas that the catalog's `bitmapFont` names.
    BitmapFont(const Folders& folders, const Value& catalog);
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    /// The glyph image, for planArt().
    const Art& sprite() const { return _sprite; }
    const std::string& table() const { return _table; }

private:
    Element _source; // What the sprite's atlases are read from.
    Art _sprite;
    std::string _table;
};

} // namespace lumbrook::bake
