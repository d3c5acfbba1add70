#pragma once

#include "art/SpriteBook.h"

namespace lumbrook::bake {

/// Sprites packed onto one sheet, each inside a margin of its own edge pixels so that neighbours never bleed into it.
class Atlas {
public:
    /// The sheet is a JPEG when its file name says so, and otherwise a PNG. Rejects more than one sheet can hold.
    Atlas(std::string sheetName, std::vector<const Art*> sprites, double density = DENSITY);

    std::string description() const;
    Recipe sheet(const SpriteBook& book) const;

private:
    struct Region {
        const Art* art;
        int x;
        int y;
    };

    bool pack(const std::vector<const Art*>& sprites, int width, int height);

    std::string _sheetName;
    double _density; // Pixels a unit.
    bool _isJpeg;
    int _margin;
    int _width = 1;
    int _height = 1;
    std::vector<Region> _regions;
};

/// Plans the atlases that `sheetNames` lists, the loose pictures, and the contact sheets of both. `made` are sprites
/// that no art file draws, placed in their atlases after the others.
void planArt(Oven& oven, const SpriteBook& book, const Value& sheetNames, const std::vector<const Art*>& made = {});

inline const Path GRAPHICS_FOLDER = "package/assets/graphics/mobile";

} // namespace lumbrook::bake
