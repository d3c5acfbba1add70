#include "platform/display/render/Levels.h"

#include <algorithm>
#include <array>

namespace lumbrook {

namespace {

/// Weights in 256ths along one side, so that a pixel's weight across and down multiply to 65536ths.
constexpr int WEIGHT_ONE = 256;
constexpr int WEIGHT_SHIFT = 16;
using Taps = HalvingTaps;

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
void halveEvenly(const std::uint8_t* top, const std::uint8_t* bottom, std::uint8_t* out, std::size_t halfPitch) {
    for (std::size_t x = 0; x < halfPitch; x += Bitmap::BYTES_PER_PIXEL)
        for (std::size_t channel = 0; channel < Bitmap::BYTES_PER_PIXEL; ++channel) {
            const std::size_t left = 2 * x + channel;
            const std::size_t right = left + Bitmap::BYTES_PER_PIXEL;
            out[x + channel] =
                static_cast<std::uint8_t>((top[left] + top[right] + bottom[left] + bottom[right] + 2) >> 2);
        }
}

/// Any sides: each pixel weighs the pixels of the rows under it, summed in `sums` by their weights, by how much of
/// each it covers.
void halveByWeights(const std::vector<std::uint32_t>& sums, const std::vector<Taps>& across, std::uint8_t* out) {
    for (const Taps& columns : across)
        for (int channel = 0; channel < Bitmap::BYTES_PER_PIXEL; ++channel) {
            std::uint32_t sum = 1U << (WEIGHT_SHIFT - 1);
            for (int k = 0; k < columns.count; ++k)
                sum += sums[(columns.first + k) * Bitmap::BYTES_PER_PIXEL + channel] *
                       static_cast<std::uint32_t>(columns.weights[k]);
            *out++ = static_cast<std::uint8_t>(sum >> WEIGHT_SHIFT);
        }
}

} // namespace

Halving::Halving(PixelSize full)
    : _full(full), _half{halved(full), std::vector<std::uint8_t>(static_cast<std::size_t>(halved(full).width) *
                                                                 halved(full).height * Bitmap::BYTES_PER_PIXEL)},
      _isEven(full.width % 2 == 0 && full.height % 2 == 0) {
    const std::size_t pitch = static_cast<std::size_t>(full.width) * Bitmap::BYTES_PER_PIXEL;
    if (_isEven) {
        _above.resize(pitch);
        return;
    }
    _across = tapsOf(full.width, _half.size.width);
    _down = tapsOf(full.height, _half.size.height);
    for (auto& sums : _sums)
        sums.assign(pitch, 0);
}

void Halving::add(const std::uint8_t* row) {
    const int y = _rows++;
    if (y >= _full.height)
        return;
    const std::size_t halfPitch = static_cast<std::size_t>(_half.size.width) * Bitmap::BYTES_PER_PIXEL;
    if (_isEven) {
        if (y % 2 == 0)
            std::copy_n(row, _above.size(), _above.begin());
        else
            halveEvenly(_above.data(), row, _half.pixels.data() + (y / 2) * halfPitch, halfPitch);
        return;
    }
    // A row of the whole lies under one halved row, or two where they meet within it; the rows of each are summed in
    // their order, and a halved row is made once its last one has come.
    for (int half = _next; half < std::min(_next + 2, _half.size.height); ++half) {
        const Taps& rows = _down[half];
        if (y < rows.first || y >= rows.first + rows.count)
            continue;
        std::vector<std::uint32_t>& sums = _sums[half % 2];
        const auto weight = static_cast<std::uint32_t>(rows.weights[y - rows.first]);
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += row[i] * weight;
    }
    if (_next < _half.size.height && y == _down[_next].first + _down[_next].count - 1) {
        std::vector<std::uint32_t>& sums = _sums[_next % 2];
        halveByWeights(sums, _across, _half.pixels.data() + _next * halfPitch);
        std::ranges::fill(sums, 0);
        ++_next;
    }
}

PixelSize halved(PixelSize size) {
    return {std::max(1, size.width / 2), std::max(1, size.height / 2)};
}

Bitmap halved(const Bitmap& bitmap) {
    Halving halving(bitmap.size);
    const std::size_t pitch = static_cast<std::size_t>(bitmap.size.width) * Bitmap::BYTES_PER_PIXEL;
    for (int y = 0; y < bitmap.size.height; ++y)
        halving.add(bitmap.pixels.data() + y * pitch);
    return halving.take();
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
    const bool isOpaque = bitmap.isOpaque();
    if (!isReduced)
        return ofFirst(std::move(bitmap), isOpaque, false);
    Bitmap half = halved(bitmap);
    bitmap = {}; // The full picture goes before its mipmaps are made.
    return ofFirst(std::move(half), isOpaque, true);
}

Levels Levels::ofFirst(Bitmap first, bool isOpaque, bool isReduced) {
    Levels levels{.isOpaque = isOpaque, .isReduced = isReduced};
    levels.levels.push_back(std::move(first));
    if (isLarge(levels.levels.front().size))
        for (int level = 1; level <= levels.coarsestMipmap(); ++level)
            levels.levels.push_back(halved(levels.levels.back()));
    return levels;
}

std::optional<Levels> Levels::decode(std::string_view bytes, bool isReduced) {
    if (isReduced && Bitmap::isReadByRows(bytes)) {
        if (const std::optional<PixelSize> size = Bitmap::measure(bytes)) {
            Halving halving(*size);
            bool isOpaque = true;
            const auto take = [&](const std::uint8_t* row) {
                for (int x = 0; x < size->width && isOpaque; ++x)
                    isOpaque = row[x * Bitmap::BYTES_PER_PIXEL + 3] == 0xFF;
                halving.add(row);
            };
            if (!Bitmap::readRows(bytes, take))
                return std::nullopt;
            return ofFirst(halving.take(), isOpaque, true);
        }
    }
    std::optional<Bitmap> bitmap = Bitmap::decode(bytes);
    if (!bitmap)
        return std::nullopt;
    return of(std::move(*bitmap), isReduced);
}

} // namespace lumbrook
