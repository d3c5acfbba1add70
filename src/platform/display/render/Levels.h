#pragma once

#include "platform/display/Bitmap.h"

#include <cstddef>

namespace lumbrook {

/// A picture's pixels as the Renderer uploads them: level 0, and for a large picture the mipmap levels below it.
///
/// A graphics driver makes mipmaps in one go, which on a software renderer costs a large atlas more than a frame; made
/// here, they can be made on the decoding thread and uploaded a band at a time, like the picture itself. A small
/// picture has level 0 alone, and the renderer halves its mipmaps as it uploads it: a fraction of a millisecond, where
/// a picture of a few megabytes would cost a frame.
struct Levels {
    /// Coarser mipmaps would mix neighbours on an atlas.
    static constexpr int COARSEST_MIPMAP = 2;
    /// A picture larger than this comes with mipmaps of its own and is uploaded over frames.
    static constexpr std::ptrdiff_t LARGE_FROM = 256 << 10;
    /// A large picture is uploaded this many bytes a frame.
    static constexpr std::ptrdiff_t BAND_BYTES = 4 << 20;

    /// With nearest-mipmap filtering, a picture drawn smaller than this shows its first mipmap and never its own
    /// pixels; so one that its atlas says is drawn so is uploaded from that mipmap, in a quarter of the memory, and
    /// looks the same.
    static constexpr double FIRST_MIPMAP_BELOW = 0.70710678118654752; // 1 / √2: half a level of detail.
    /// A picture drawn at its own pixels or larger, into a texture or for ENLARGED_FRAMES in a row in the window, is
    /// held whole: from its first mipmap it would be stretched twice over and come out soft. Drawn between 1/√2 and
    /// this, as many sprites are, the first mipmap is only a little softer, and holding all of those whole would cost
    /// most atlases their saving. The middle of a sliced frame, made to be stretched, does not count.
    static constexpr double WHOLE_FROM = 1;
    /// Drawn at this scale of its level 0 or larger, a picture shows level 0 alone: the renderer's shader keeps to the
    /// finer level down to 2^-1.1 (0.47), and this leaves a margin for the driver's estimate of the scale. Such a
    /// picture is sampled as if it had no mipmaps, which gives the same pixels and which a software renderer does at
    /// a fraction of the cost, as it then skips the level of detail of every pixel.
    static constexpr double LEVEL_ZERO_FROM = 0.55;
    /// Ten seconds: a picture the player is shown enlarged and looks at is held whole; the swell of a pop, a pressed
    /// button or a reward's flight is not, nor anything enlarged for a moment of which the game shows many, which
    /// would hold atlas after atlas whole and let the memory climb over a hundred levels.
    static constexpr int ENLARGED_FRAMES = 600;

    /// Level 0 first; each one is let go of once it is uploaded.
    std::vector<Bitmap> levels;
    bool isOpaque = false;
    /// Whether level 0 is the picture's first mipmap, and every level one step coarser than the picture's own.
    bool isReduced = false;

    /// Takes the pixels, and makes the mipmaps unless the picture is small. A reduced one starts from its first mipmap.
    static Levels of(Bitmap bitmap, bool isReduced = false);
    /// Whether a picture's mipmaps are made with it, on the decoding thread when it is decoded ahead, and it is
    /// uploaded over frames: the room for its levels in one, then a band a frame.
    static bool isLarge(PixelSize size);
    /// Whether a picture is uploaded reduced, by its scale when drawn at its size (pixels of the window per pixel of
    /// its own) and the largest scale at which anything has drawn it so far (0 when nothing has).
    static bool isShownReduced(double atItsSize, double largestDrawn);
    /// The coarsest level that the driver samples.
    int coarsestMipmap() const { return isReduced ? COARSEST_MIPMAP - 1 : COARSEST_MIPMAP; }
    /// Whether the mipmaps are made already, on the decoding thread, and not as the picture is uploaded.
    bool hasMipmaps() const { return levels.size() > 1; }
    /// Makes whole levels reduced without decoding again: the first mipmap, made already or halved here, becomes
    /// level 0.
    void reduce();
};

/// The next mipmap level: half as wide and as high, rounded down and at least one pixel, each pixel the average of the
/// area that it covers. That is a 2×2 box when a side is even; when it is odd, the pixels on the seams count in part
/// towards both of their neighbours.
Bitmap halved(const Bitmap& bitmap);
PixelSize halved(PixelSize size);

} // namespace lumbrook
