#include "platform/display/render/Levels.h"

#include <algorithm>
#include <array>

namespace lumbrook {

namespace {

/// Weights in 256ths along one side, so that a pixel's weight across and down multiply to 65536ths.
constexpr int WEIGHT_ONE = 256;
constexpr int WEIGHT_SHIFT = 16;
constexpr int MAX_TAPS = 3; // Half of an odd side is a little over two pixels, and may touch three.

/// The pixels of a side that one pixel of the halved side covers: the first, and how much of each.
struct Taps {
    int first = 0;
    int count = 0;
    std::array<int, MAX_TAPS> weights{};
};

/// The halved pixel `i` covers [i * full / half, (i + 1) * full / half) of the full side; in units of 1 / half, the
/// full pixel `p` is [p * half, (p + 1) * half).
std::vector<Taps> tapsOf(int full, int half) {
    std::vector<Taps> taps(half);
    for (int i = 0; i < half; ++i) {
        const long begin = static_cast<long>(i) * full;
        const long end = begin + full;
        Taps& tap = taps[i];
        tap.first = static_cast<int>(begin / half);
        tap.count = static_cast<int>((end - 1) / half) - tap.first + 1;
        int total = 0;
        for (int k = 0; k < tap.count; ++k) {
            const long from = std::max(begin, static_cast<long>(tap.first + k) * half);
            const long to = std::min(end, static_cast<long>(tap.first + k + 1) * half);
            tap.weights[k] = static_cast<int>(((to - from) * WEIGHT_ONE * 2 + full) / (full * 2));
            total += tap.weights[k];
        }
        // Rounding must neither brighten nor darken: the largest share takes up the difference.
        *std::max_element(tap.weights.begin(), tap.weights.begin() + tap.count) += WEIGHT_ONE - total;
    }
    return taps;
}

/// Even sides, the usual case: each pixel is the rounded mean of a 2×2 box, as the weights would make it.
void halveEvenly(const Bitmap& bitmap, Bitmap& half) {
    const std::size_t pitch = static_cast<std::size_t>(bitmap.size.width) * Bitmap::BYTES_PER_PIXEL;
    const std::size_t halfPitch = static_cast<std::size_t>(half.size.width) * Bitmap::BYTES_PER_PIXEL;
    for (int y = 0; y < half.size.height; ++y) {
        const std::uint8_t* top = bitmap.pixels.data() + 2 * y * pitch;
        const std::uint8_t* bottom = top + pitch;
        std::uint8_t* out = half.pixels.data() + y * halfPitch;
        for (std::size_t x = 0; x < halfPitch; x += Bitmap::BYTES_PER_PIXEL)
            for (std::size_t channel = 0; channel < Bitmap::BYTES_PER_PIXEL; ++channel) {
                const std::size_t left = 2 * x + channel;
                const std::size_t right = left + Bitmap::BYTES_PER_PIXEL;
                out[x + channel] =
                    static_cast<std::uint8_t>((top[left] + top[right] + bottom[left] + bottom[right] + 2) >> 2);
            }
    }
}

/// Any sides: each pixel weighs the pixels under it by how much of each it covers.
void halveByWeights(const Bitmap& bitmap, Bitmap& half) {
    const std::vector<Taps> across = tapsOf(bitmap.size.width, half.size.width);
    const std::vector<Taps> down = tapsOf(bitmap.size.height, half.size.height);
    const std::size_t pitch = static_cast<std::size_t>(bitmap.size.width) * Bitmap::BYTES_PER_PIXEL;
    std::vector<std::uint32_t> sums(pitch); // A full row: the rows under one halved row, weighted.
    std::uint8_t* out = half.pixels.data();
    for (const Taps& rows : down) {
        std::ranges::fill(sums, 0);
        for (int k = 0; k < rows.count; ++k) {
            const std::uint8_t* row = bitmap.pixels.data() + (rows.first + k) * pitch;
            const auto weight = static_cast<std::uint32_t>(rows.weights[k]);
            for (std::size_t i = 0; i < pitch; ++i)
                sums[i] += row[i] * weight;
        }
        for (const Taps& columns : across)
            for (int channel = 0; channel < Bitmap::BYTES_PER_PIXEL; ++channel) {
                std::uint32_t sum = 1U << (WEIGHT_SHIFT - 1);
                for (int k = 0; k < columns.count; ++k)
                    sum += sums[(columns.first + k) * Bitmap::BYTES_PER_PIXEL + channel] *
                           static_cast<std::uint32_t>(columns.weights[k]);
                *out++ = static_cast<std::uint8_t>(sum >> WEIGHT_SHIFT);
            }
    }
}

} // namespace

PixelSize halved(PixelSize size) {
    return {std::max(1, size.width / 2), std::max(1, size.height / 2)};
}

Bitmap halved(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    const PixelSize size = halved(bitmap.size);
    Bitmap half{
        size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * Bitmap::BYTES_PER_PIXEL)};
    if (width % 2 == 0 && height % 2 == 0)
        halveEvenly(bitmap, half);
    else
        halveByWeights(bitmap, half);
    return half;
}

bool Levels::isLarge(PixelSize size) {
    return static_cast<std::ptrdiff_t>(size.width) * size.height * Bitmap::BYTES_PER_PIXEL > LARGE_FROM;
}

bool Levels::isShownReduced(double atItsSize, double largestDrawn) {
    return atItsSize > 0 && atItsSize <= FIRST_MIPMAP_BELOW && largestDrawn < WHOLE_FROM;
}

void Levels::reduce() {
    if (isReduced)
        return;
    if (hasMipmaps())
        levels.erase(levels.begin());
    else
        levels.front() = halved(levels.front());
    isReduced = true;
}

Levels Levels::of(Bitmap bitmap, bool isReduced) {
    Levels levels{.isOpaque = bitmap.isOpaque(), .isReduced = isReduced};
    levels.levels.push_back(isReduced ? halved(bitmap) : std::move(bitmap));
    bitmap = {}; // The full picture goes before its mipmaps are made.
    if (isLarge(levels.levels.front().size))
        for (int level = 1; level <= levels.coarsestMipmap(); ++level)
            levels.levels.push_back(halved(levels.levels.back()));
    return levels;
}

} // namespace lumbrook
