/*
 * Draws a handful of frames from a sequence in a row, for looking over a clip by eye. The frames
 * are chosen first, then measured together so that they share one extent and scale, and drawn
 * later by a callback. Measuring and drawing both go through the same walk over the parts, which
 * keeps the extent true to what is drawn.
 */
#include "clips/FilmStrip.h"

#include <cairo.h>

namespace lumbrook::bake {

namespace {

constexpr int SHOTS = 9;
constexpr Point LARGEST_SHOT{160, 260};
constexpr double MARGIN = 4;

/// Calls `visit` for each picture that a frame shows, with the transform from its corner to the clip and its opacity.
void forEachPicture(const Clip& clip, int frame,
                    const std::function<void(const Art&, const cairo_matrix_t&, double)>& visit) {
    // Holds the transform and opacity of each part by its index. This works in one pass because a
    // parent comes before its children in the list.
    std::vector<std::pair<cairo_matrix_t, double>> placed;
    for (const Clip::Part& part : clip.parts) {
        const ClipPose& pose = part.poses[frame - 1];
        auto [matrix, alpha] =
            part.parent == ClipPart::NO_PARENT ? std::pair{cairo_matrix_t{1, 0, 0, 1, 0, 0}, 1.0} : placed[part.parent];
        // Cairo applies the last of these steps to a point first: the pivot is moved to the
        // origin, then scaled, turned, moved to the pose's place and handed to the parent's
        // transform.
        cairo_matrix_translate(&matrix, pose.x, pose.y);
        cairo_matrix_rotate(&matrix, pose.rotation);
        cairo_matrix_scale(&matrix, pose.scaleX, pose.scaleY);
        cairo_matrix_translate(&matrix, -part.pivot.x, -part.pivot.y);
        // Brings the art's own units to those of the stored pivot, undoing the magnification that
        // the poses carry. No part hangs from a picture, so this reaches no other part.
        if (part.art)
            cairo_matrix_scale(&matrix, 1 / part.art->magnification, 1 / part.art->magnification);
        // Added even when the picture is skipped below, or the indices of later parts would be
        // off.
        placed.emplace_back(matrix, alpha *= pose.alpha);
        // Cairo gives up on a whole picture at the first matrix that it cannot invert.
        if (part.art && alpha > 0 && std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) > 1e-4)
            visit(*part.art, matrix, alpha);
    }
}

// Starts from a margin around the origin, so the dot fits in and the extent is at least 8 by 8
// even when nothing is shown. The scale can then be divided by it.
Rectangle extentOf(const Clip& clip, const std::vector<int>& frames) {
    Point low{-MARGIN, -MARGIN};
    Point high{MARGIN, MARGIN};
    for (const int frame : frames)
        forEachPicture(clip, frame, [&](const Art& art, const cairo_matrix_t& matrix, double) {
            for (Point corner : {Point{}, Point{art.size.x, 0}, Point{0, art.size.y}, art.size}) {
                cairo_matrix_transform_point(&matrix, &corner.x, &corner.y);
                low = {std::min(low.x, corner.x - MARGIN), std::min(low.y, corner.y - MARGIN)};
                high = {std::max(high.x, corner.x + MARGIN), std::max(high.y, corner.y + MARGIN)};
            }
        });
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

ReviewCell filmStrip(const SpriteBook& book, const std::shared_ptr<const Clip>& clip, const ClipSequence& sequence) {
    const int length = sequence.last - sequence.first + 1;
    const int shots = std::min(SHOTS, length);
    std::vector<int> frames;
    // Includes the first and the last frame. For frames 1 to 30, the nine shots begin with 1, 4
    // and 8 and end with 30. A single frame gives one shot, and the max avoids a division by zero.
    for (int shot = 0; shot < shots; ++shot)
        frames.push_back(sequence.first + shot * (length - 1) / std::max(1, shots - 1));
    const Rectangle extent = extentOf(*clip, frames);
    // Shrinks but never enlarges: an extent of 320 by 130 is drawn at 0.5.
    const double scale = std::min({1.0, LARGEST_SHOT.x / extent.width, LARGEST_SHOT.y / extent.height});

    // Holds the clip by shared pointer, since drawing may happen after the caller has let go of
    // it, but the book only by reference.
    const auto draw = [&book, clip, frames, extent, scale](cairo_t* cairo) {
        std::map<const Art*, Picture> pictures;
        cairo_scale(cairo, scale, scale);
        cairo_translate(cairo, -extent.x, -extent.y);
        for (const int frame : frames) {
            forEachPicture(*clip, frame, [&](const Art& art, const cairo_matrix_t& matrix, double alpha) {
                if (!pictures.contains(&art))
                    pictures.emplace(&art, book.pictureOf(art));
                cairo_save(cairo);
                cairo_transform(cairo, &matrix);
                drawArt(cairo, art, pictures.at(&art), alpha);
                cairo_restore(cairo);
            });
            cairo_set_source_rgb(cairo, 1, 0, 1);
            // Divided by the scale so that the dot is 2 wide in the finished strip, whatever the
            // scale.
            cairo_rectangle(cairo, -1 / scale, -1 / scale, 2 / scale, 2 / scale);
            cairo_fill(cairo);
            cairo_translate(cairo, extent.width, 0);
        }
    };
    return {fmt::format("{} {} (frames {}-{}, {:.0f} x {:.0f})", clip->name, sequence.name, sequence.first,
                        sequence.last, extent.width, extent.height),
            Point{extent.width * shots, extent.height} * scale, clip->key, draw};
}

} // namespace lumbrook::bake
