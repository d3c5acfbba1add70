#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/runtime/Object.h"

#include <optional>
#include <vector>

namespace lumbrook {

class Surface;

struct Vertex {
    static constexpr std::uint8_t NO_SURFACE = 0xFF;

    float x; // In pixels of the target.
    float y;
    float u;
    float v;
    float edge;                        // For a glyph: the value of its distance field at which it ends,
    float sharpness;                   // and how fast it fades there. 0 for everything else.
    std::array<std::uint8_t, 4> color; // Premultiplied.
    std::uint8_t slot;                 // Which of its batch's surfaces it shows.
};

/// What a batch does with its triangles.
enum class Pass { Paint, Erase, Glow, RaiseMask, LowerMask };

/// The settings that triangles must share to go into one draw call.
struct DrawState {
    Pass pass = Pass::Paint;
    Rectangle clip; // In whole pixels.
    int maskDepth = 0;
    std::optional<ColorMatrixFilter> colorFilter;

    bool operator==(const DrawState&) const = default;
};

/// One draw call.
struct Batch {
    static constexpr std::size_t MAX_SURFACES = 4;

    DrawState state;
    std::vector<Ref<Surface>> surfaces;
    /// For each surface, the largest scale at which the batch shows it: pixels of the list per pixel of the surface,
    /// along the side that it shrinks most, which is what decides the mipmap level sampled.
    std::vector<double> scales;
    /// For each surface, the smallest scale at which the batch shows it, stretched middles included: 0 when some figure
    /// shows none of it.
    std::vector<double> leastScales;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    bool isLarge = false;       // Holds backdrops, which are kept to the cheapest shader.
    bool isTranslucent = false; // Some vertex is, whatever the surfaces hold.
    bool hasGlyphs = false;
    double area = 0; // The pixels that its figures cover, overlaps counted twice.
    /// Whole pixels that some of its figures are sure to paint solid, each within the batch's clip.
    std::vector<Rectangle> covers;
    /// What a colour-filtered batch's colours are multiplied by after the filter: the shades over the whole window
    /// that were folded into it.
    double darkening = 1;
};

/// A picture as batches of triangles: what a Painter writes and the Renderer reads.
struct DrawList {
    PixelSize size;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

} // namespace lumbrook
