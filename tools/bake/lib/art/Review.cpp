/*
 * Lays labelled cells out on pages and plans one PNG recipe for each page. Positions are settled
 * at planning time; the drawing functions run only when a page's recipe is cooked, so what they
 * refer to must live until then. A contact sheet is the same thing with one cell for each sprite,
 * showing its baked picture shrunk where it is too large.
 */
#include "art/Review.h"

#include <cairo.h>

namespace lumbrook::bake {

namespace {

constexpr Point PAGE{1500, 1300};
constexpr Point LARGEST_SPRITE{480, 600};
constexpr double GAP = 10;
constexpr double LABEL_HEIGHT = 16;
constexpr double LETTER_SIZE = 11;
// An estimate, since no cairo context exists while cells are laid out: a label of 20 bytes is
// given 132 pixels.
constexpr double LETTER_WIDTH = 6.6;

using Page = std::vector<std::pair<ReviewCell, Point>>;

std::vector<Page> layOut(const std::vector<ReviewCell>& cells) {
    std::vector<Page> pages;
    Point at{GAP, GAP};
    double rowHeight = 0;
    for (const ReviewCell& cell : cells) {
        const Point size{std::max(cell.size.x, cell.label.size() * LETTER_WIDTH), cell.size.y + LABEL_HEIGHT};
        // The exchange hands over the finished row's height and clears it for the next: a row at
        // 10 that is 116 high puts the next at 136.
        if (at.x + size.x > PAGE.x)
            at = {GAP, at.y + std::exchange(rowHeight, 0) + GAP};
        // A cell taller than a page is still accepted at the top of a new one, and render() sizes
        // the picture by its cells.
        if (pages.empty() || at.y + size.y > PAGE.y) {
            pages.emplace_back();
            at = {GAP, GAP};
            rowHeight = 0;
        }
        pages.back().emplace_back(cell, at);
        // Rounding up keeps the corners of the cells on whole pixels.
        at.x += std::ceil(size.x) + GAP;
        rowHeight = std::max(rowHeight, std::ceil(size.y));
    }
    return pages;
}

void drawCell(cairo_t* cairo, const ReviewCell& cell, Point at) {
    cairo_save(cairo);
    cairo_translate(cairo, at.x, at.y + LABEL_HEIGHT);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    // The origin is now below the label, so the baseline lies at 11 - 16 = -5. The text must come
    // before the clip, which would cut it off.
    cairo_move_to(cairo, 0, LETTER_SIZE - LABEL_HEIGHT);
    cairo_show_text(cairo, cell.label.c_str());
    cairo_rectangle(cairo, 0, 0, cell.size.x, cell.size.y);
    cairo_clip(cairo);
    cairo_set_source_rgb(cairo, 0.20, 0.36, 0.42);
    cairo_paint(cairo);
    cell.draw(cairo);
    cairo_restore(cairo);
}

std::string render(const Page& page) {
    Point extent;
    for (const auto& [cell, at] : page) {
        extent.x = std::max(extent.x, at.x + std::max(cell.size.x, cell.label.size() * LETTER_WIDTH) + GAP);
        extent.y = std::max(extent.y, at.y + cell.size.y + LABEL_HEIGHT + GAP);
    }
    Picture picture(static_cast<int>(extent.x), static_cast<int>(extent.y));
    picture.paint([&](cairo_t* cairo) {
        cairo_set_source_rgb(cairo, 0.12, 0.22, 0.27);
        cairo_paint(cairo);
        cairo_set_font_size(cairo, LETTER_SIZE);
        for (const auto& [cell, at] : page)
            drawCell(cairo, cell, at);
    });
    return picture.toPng();
}

} // namespace

void planReview(Oven& oven, const Path& name, const std::vector<ReviewCell>& cells) {
    int number = 0;
    for (const Page& page : layOut(cells)) {
        std::string contents = "review";
        for (const auto& [cell, at] : page)
            contents += cell.label + cell.key;
        const std::string suffix = ++number == 1 ? "" : fmt::format("-{}", number);
        // The page is captured by copy because the list it comes from is gone after this loop.
        oven.write(fmt::format("review/{}{}.png", name.string(), suffix),
                   {fingerprint(contents), [page] { return render(page); }});
    }
}

void planContactSheet(Oven& oven, const SpriteBook& book, const Path& name, const std::vector<const Art*>& sprites) {
    std::vector<ReviewCell> cells;
    for (const Art* art : sprites) {
        // A sprite of 640 by 400 units gets min(1.5, 0.75, 1.5) = 0.75 and is shown at 480 by 300
        // pixels.
        const double scale = std::min({DENSITY, LARGEST_SPRITE.x / art->size.x, LARGEST_SPRITE.y / art->size.y});
        cells.push_back({art->name, art->size * scale, art->png.key, [&book, art, scale](cairo_t* cairo) {
                             Picture picture = book.pictureOf(*art);
                             cairo_scale(cairo, scale, scale);
                             drawArt(cairo, *art, picture);
                         }});
    }
    planReview(oven, name, cells);
}

void drawArt(cairo_t* cairo, const Art& art, Picture& picture, double alpha) {
    cairo_save(cairo);
    // Brings the picture's pixels back to stage units: 150 pixels for 100 units are scaled by two
    // thirds.
    cairo_scale(cairo, art.size.x / art.width, art.size.y / art.height);
    cairo_set_source_surface(cairo, picture.surface().get(), 0, 0);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
}

} // namespace lumbrook::bake
