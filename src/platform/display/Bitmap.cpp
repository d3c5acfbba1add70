#include "platform/display/Bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace lumbrook {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
constexpr int MAX_SIDE = 8192;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A big-endian number; bytes beyond the end count as 0.
std::uint32_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t i = offset; i < offset + length; ++i)
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    return number;
}

PixelSize measurePng(std::string_view bytes) {
    constexpr std::size_t WIDTH_OFFSET = 16;
    return {static_cast<int>(numberAt(bytes, WIDTH_OFFSET, 4)), static_cast<int>(numberAt(bytes, WIDTH_OFFSET + 4, 4))};
}

/// Walks the segments up to the frame header, baseline or progressive.
PixelSize measureJpeg(std::string_view bytes) {
    for (std::size_t at = JPEG_SIGNATURE.size(); numberAt(bytes, at, 1) == 0xFF; at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = numberAt(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2)
            return {static_cast<int>(numberAt(bytes, at + 7, 2)), static_cast<int>(numberAt(bytes, at + 5, 2))};
    }
    return {};
}

/// SDL_image hands a grey PNG with a transparent shade over as pairs of grey and alpha bytes, in a surface that it
/// calls 16-bit colour.
bool isGreyAndAlpha(std::string_view bytes, const SDL_Surface& decoded) {
    constexpr std::size_t COLOR_TYPE_OFFSET = 25;
    constexpr std::uint32_t GREY = 0;
    return bytes.starts_with(PNG_SIGNATURE) && numberAt(bytes, COLOR_TYPE_OFFSET, 1) == GREY &&
           decoded.format->BytesPerPixel == 2;
}

void copyGreyAndAlpha(const SDL_Surface& decoded, Bitmap& bitmap) {
    std::uint8_t* out = bitmap.pixels.data();
    for (int y = 0; y < decoded.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(decoded.pixels) + static_cast<std::ptrdiff_t>(y) * decoded.pitch;
        for (int x = 0; x < decoded.w; ++x, out += Bitmap::BYTES_PER_PIXEL) {
            const int alpha = row[2 * x + 1];
            const auto grey = static_cast<std::uint8_t>((row[2 * x] * alpha + 127) / 255); // Premultiplied.
            out[0] = out[1] = out[2] = grey;
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
}

} // namespace

std::optional<PixelSize> Bitmap::measure(std::string_view bytes) {
    const PixelSize size = bytes.starts_with(PNG_SIGNATURE)    ? measurePng(bytes)
                           : bytes.starts_with(JPEG_SIGNATURE) ? measureJpeg(bytes)
                                                               : PixelSize();
    if (size.width <= 0 || size.height <= 0 || size.width > MAX_SIDE || size.height > MAX_SIDE)
        return std::nullopt;
    return size;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const std::optional<PixelSize> size = measure(bytes);
    if (!size)
        return std::nullopt;
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                             SDL_FreeSurface);
    if (!decoded || PixelSize{decoded->w, decoded->h} != *size)
        return std::nullopt;
    const int pitch = size->width * BYTES_PER_PIXEL;
    Bitmap bitmap{*size, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * size->height)};
    if (isGreyAndAlpha(bytes, *decoded)) {
        copyGreyAndAlpha(*decoded, bitmap);
        return bitmap;
    }
    // A picture without alpha (a JPEG) needs no premultiplying, so it is converted straight into the bitmap, without
    // a third copy of a large atlas in memory. A transparent colour needs the conversion below, which heeds it.
    if (!SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) && !SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) &&
        !SDL_HasColorKey(decoded.get())) {
        if (SDL_ConvertPixels(size->width, size->height, decoded->format->format, decoded->pixels, decoded->pitch,
                              SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0)
            return std::nullopt;
        return bitmap;
    }
    // Most of our pictures come out of the decoder as RGBA already, and a copy of a large atlas costs a frame.
    const bool isRgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32;
    const SdlSurface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                               SDL_FreeSurface);
    const SDL_Surface* const rgba = isRgba ? decoded.get() : converted.get();
    if (!rgba)
        return std::nullopt;
    // SDL premultiplies only ARGB words, which on a little-endian machine keep their alpha where RGBA bytes do.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(size->width, size->height, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
    return bitmap;
}

std::uint32_t Bitmap::pixelAt(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at((static_cast<std::size_t>(y) * size.width + x) * BYTES_PER_PIXEL);
    return static_cast<std::uint32_t>(pixel[3]) << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

bool Bitmap::isOpaque() const {
    const std::uint8_t* const bytes = pixels.data();
    for (std::size_t alpha = BYTES_PER_PIXEL - 1, end = pixels.size(); alpha < end; alpha += BYTES_PER_PIXEL)
        if (bytes[alpha] != 0xFF)
            return false;
    return true;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> copy = pixels; // SDL takes no read-only pixels.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.width, size.height, 32,
                                                                size.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace lumbrook
