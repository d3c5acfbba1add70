#pragma once

#include "art/SpriteBook.h"

namespace lumbrook::bake {

/// One labelled picture of a review sheet.
struct ReviewCell {
    std::string label;
    Point size;      // In pixels.
    std::string key; // Stands for all that `draw` depends on.
    std::function<void(cairo_t*)> draw;
};

/// Flows cells over as many pages as they need: review/<name>.png, review/<name>-2.png...
void planReview(Oven& oven, const Path& name, const std::vector<ReviewCell>& cells);
void planContactSheet(Oven& oven, const SpriteBook& book, const Path& name, const std::vector<const Art*>& sprites);

/// Draws a sprite's picture in stage units, with its top left corner at the origin.
void drawArt(cairo_t* cairo, const Art& art, Picture& picture, double alpha = 1);

} // namespace lumbrook::bake
