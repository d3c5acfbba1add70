#pragma once

#include "platform/display/render/DrawList.h"

#include <compare>

namespace lumbrook {

/// The program for one kind of batch. Each is compiled with only what its batches use, because a software renderer
/// runs every branch of a shader at every pixel.
class Shader {
public:
    /// The locations of the fields of a Vertex.
    enum Attribute : unsigned { POSITION, COORDINATES, GLYPH, COLOR, SLOT };

    struct Features {
        static Features of(const Batch& batch);

        int surfaces = 0;
        bool hasGlyphs = false;
        bool hasColorFilter = false;
        bool isGlow = false;
        bool isMask = false;

        auto operator<=>(const Features&) const = default;
    };

    /// Throws when the graphics driver rejects it. It goes with its context.
    explicit Shader(const Features& features);

    /// A window has its first row at the bottom, a texture at the top.
    void use(const Batch& batch, PixelSize target, bool isBottomUp) const;

private:
    unsigned _program;
    int _projection;
    int _colorRows;
    int _darkening;
};

} // namespace lumbrook
