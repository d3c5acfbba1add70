#include "platform/display/Bitmap.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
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

/// Where the frame header is, baseline or progressive, found by walking the segments before it; 0 if it is missing.
std::size_t jpegFrameAt(std::string_view bytes) {
    for (std::size_t at = JPEG_SIGNATURE.size(); numberAt(bytes, at, 1) == 0xFF; at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = numberAt(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2)
            return at;
    }
    return 0;
}

PixelSize measureJpeg(std::string_view bytes) {
    const std::size_t at = jpegFrameAt(bytes);
    if (at == 0)
        return {};
    return {static_cast<int>(numberAt(bytes, at + 7, 2)), static_cast<int>(numberAt(bytes, at + 5, 2))};
}

/// libjpeg reports an error by a call that must not return: it jumps back to the reading, which gives up.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void leaveReading(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

/// Its warnings of damaged data are not printed; such a picture is read as far as it goes, as SDL_image reads it.
void keepQuiet(j_common_ptr) {}

/// A PNG of eight bits to each of red, green, blue and alpha, not interlaced: the form of every atlas we bake.
bool isPlainRgbaPng(std::string_view bytes) {
    constexpr std::size_t BIT_DEPTH_OFFSET = 24;
    constexpr std::size_t COLOR_TYPE_OFFSET = 25;
    constexpr std::size_t INTERLACE_OFFSET = 28;
    return bytes.starts_with(PNG_SIGNATURE) && numberAt(bytes, BIT_DEPTH_OFFSET, 1) == 8 &&
           numberAt(bytes, COLOR_TYPE_OFFSET, 1) == PNG_COLOR_TYPE_RGBA && numberAt(bytes, INTERLACE_OFFSET, 1) == 0;
}

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep out, std::size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->at)
        png_error(png, "cut short");
    std::memcpy(out, source->bytes.data() + source->at, length);
    source->at += length;
}

/// libpng, like libjpeg, reports an error by a call that must not return.
[[noreturn]] void leavePngReading(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void keepPngQuiet(png_structp, png_const_charp) {}

/// Reads a plain RGBA PNG a row at a time and hands each row to `row` premultiplied, as decode() premultiplies the
/// whole picture.
bool readPngRows(std::string_view bytes, PixelSize size, const std::function<void(const std::uint8_t*)>& row) {
    // Made before the jump's mark, which must skip no object's destruction.
    const int pitch = size.width * Bitmap::BYTES_PER_PIXEL;
    std::vector<std::uint8_t> line(pitch);
    std::vector<std::uint8_t> premultiplied(pitch);
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePngReading, keepPngQuiet);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    const bool isSame = png_get_image_width(png, info) == static_cast<png_uint_32>(size.width) &&
                        png_get_image_height(png, info) == static_cast<png_uint_32>(size.height) &&
                        png_get_rowbytes(png, info) == static_cast<std::size_t>(pitch);
    try {
        for (int y = 0; isSame && y < size.height; ++y) {
            png_read_row(png, line.data(), nullptr);
            SDL_PremultiplyAlpha(size.width, 1, SDL_PIXELFORMAT_ARGB8888, line.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                                 premultiplied.data(), pitch);
            row(premultiplied.data());
        }
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return isSame;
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

/// The data of the PNG's transparent colour chunk, if it has one; it comes before the pixels.
std::optional<std::string_view> transparencyChunk(std::string_view bytes) {
    constexpr std::size_t HEAD = 8; // Length and type.
    constexpr std::size_t CHECK_SUM = 4;
    for (std::size_t at = PNG_SIGNATURE.size(); at + HEAD <= bytes.size();) {
        const std::size_t length = numberAt(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT" || type == "IEND" || length > bytes.size() - at - HEAD)
            return std::nullopt;
        if (type == "tRNS")
            return bytes.substr(at + HEAD, length);
        at += HEAD + length + CHECK_SUM;
    }
    return std::nullopt;
}

/// SDL_image keeps the high byte of each 16-bit sample but makes the transparent colour of a 16-bit RGB PNG from the
/// low bytes of its samples, so that another colour, or none, turns transparent. This sets it from the high bytes.
void mendSixteenBitKey(std::string_view bytes, SDL_Surface& decoded) {
    constexpr std::size_t BIT_DEPTH_OFFSET = 24;
    constexpr std::size_t COLOR_TYPE_OFFSET = 25;
    constexpr std::uint32_t RGB = 2;
    constexpr std::size_t KEY_BYTES = 6; // Red, green and blue, 16 bits each.
    if (!bytes.starts_with(PNG_SIGNATURE) || numberAt(bytes, BIT_DEPTH_OFFSET, 1) != 16 ||
        numberAt(bytes, COLOR_TYPE_OFFSET, 1) != RGB || !SDL_HasColorKey(&decoded))
        return;
    const std::optional<std::string_view> key = transparencyChunk(bytes);
    if (!key || key->size() != KEY_BYTES)
        return;
    const auto high = [&](std::size_t sample) { return static_cast<Uint8>(numberAt(*key, sample * 2, 1)); };
    SDL_SetColorKey(&decoded, SDL_TRUE, SDL_MapRGB(decoded.format, high(0), high(1), high(2)));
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

bool Bitmap::isReadByRows(std::string_view bytes) {
    if (isPlainRgbaPng(bytes))
        return true;
    if (!bytes.starts_with(JPEG_SIGNATURE))
        return false;
    const std::size_t at = jpegFrameAt(bytes);
    const std::uint32_t channels = numberAt(bytes, at + 9, 1);
    return at != 0 && (channels == 1 || channels == 3);
}

// The same reading as SDL_image's, into RGBA rather than RGB: the same library and settings give the same colours.
bool Bitmap::readRows(std::string_view bytes, const std::function<void(const std::uint8_t*)>& row) {
    const std::optional<PixelSize> size = measure(bytes);
    if (!size || !isReadByRows(bytes))
        return false;
    if (isPlainRgbaPng(bytes))
        return readPngRows(bytes, *size, row);
    // Made before the jump's mark, which must skip no object's destruction.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(size->width) * BYTES_PER_PIXEL);
    JSAMPROW rows[] = {line.data()};
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveReading;
    errors.manager.output_message = keepQuiet;
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    info.quantize_colors = FALSE;
    jpeg_start_decompress(&info);
    bool isWhole = PixelSize{static_cast<int>(info.output_width), static_cast<int>(info.output_height)} == *size &&
                   info.output_components == BYTES_PER_PIXEL;
    try {
        while (isWhole && info.output_scanline < info.output_height) {
            isWhole = jpeg_read_scanlines(&info, rows, 1) == 1;
            if (isWhole)
                row(line.data());
        }
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    if (isWhole)
        jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return isWhole;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const std::optional<PixelSize> size = measure(bytes);
    if (!size)
        return std::nullopt;
    // A JPEG needs no premultiplying: read a row at a time, it is never held as the decoder's RGB besides. A PNG is
    // decoded whole here, as SDL_image reads it.
    if (isReadByRows(bytes) && bytes.starts_with(JPEG_SIGNATURE)) {
        const std::size_t pitch = static_cast<std::size_t>(size->width) * BYTES_PER_PIXEL;
        Bitmap bitmap{*size, std::vector<std::uint8_t>(pitch * size->height)};
        std::uint8_t* next = bitmap.pixels.data();
        const bool isRead = readRows(bytes, [&](const std::uint8_t* row) {
            std::copy_n(row, pitch, next);
            next += pitch;
        });
        if (!isRead)
            return std::nullopt;
        return bitmap;
    }
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                             SDL_FreeSurface);
    if (!decoded || PixelSize{decoded->w, decoded->h} != *size)
        return std::nullopt;
    const int pitch = size->width * BYTES_PER_PIXEL;
    Bitmap bitmap{*size, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * size->height)};
    mendSixteenBitKey(bytes, *decoded);
    if (isGreyAndAlpha(bytes, *decoded)) {
        copyGreyAndAlpha(*decoded, bitmap);
        return bitmap;
    }
    // A picture without alpha (a JPEG of four channels) needs no premultiplying, so it is converted straight into the
    // bitmap, without a third copy of a large atlas in memory. A transparent colour needs the conversion below, which
    // heeds it.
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
