/*
 * Holds the conversions between SVG, PNG, JPEG and a block of premultiplied 32-bit pixels. SVG is
 * drawn straight into those pixels through a cairo surface that borrows them, as paint() does for
 * other callers. PNG keeps its colours unmultiplied, so both PNG directions pass through scaled(),
 * while JPEG takes the pixels as they are. stamp() copies one picture into another.
 */
#include "art/Picture.h"

#include "Support.h"

#include <cstdio>

#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <png.h>

namespace lumbrook::bake {

namespace {

constexpr int JPEG_QUALITY = 90;
constexpr std::uint32_t OPAQUE = 0xFF;

/// Scales the three colours of a pixel.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t numerator, std::uint32_t denominator) {
    // A zero denominator comes from a fully transparent pixel in toPng(), which has no colour to
    // recover.
    if (numerator == denominator || denominator == 0)
        return pixel;
    // Alpha is kept as it is. Half the denominator is added to round to the nearest value: 100 at
    // alpha 128 is stored as 50, and (50 * 255 + 64) / 128 gives 100 back. The cap keeps a colour
    // above its alpha from spilling into the next channel.
    std::uint32_t result = pixel & 0xFF000000;
    for (const int shift : {0, 8, 16})
        result |= std::min(OPAQUE, ((pixel >> shift & 0xFF) * numerator + denominator / 2) / denominator) << shift;
    return result;
}

} // namespace

Picture Picture::fromSvg(std::string_view svg, int width, int height) {
    Picture picture(width, height);
    // Loading and rendering report through the same error, so one check after both covers either
    // failure.
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (handle) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        picture.paint([&](cairo_t* cairo) { rsvg_handle_render_document(handle.get(), cairo, &viewport, &error); });
    }
    if (const std::unique_ptr<GError, void (*)(GError*)> failure(error, g_error_free); failure)
        reject("cannot be drawn: {}", failure->message);
    return picture;
}

Picture Picture::fromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Reads only the header, whose size the picture needs before its pixels can be filled. A
    // failure is noticed below.
    png_image_begin_read_from_memory(&image, png.data(), png.size());
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    image.format = PNG_FORMAT_BGRA;
    if (PNG_IMAGE_FAILED(image) || !png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("A cached picture is damaged ({}); delete the cache", image.message));
    for (std::uint32_t& pixel : picture.pixels)
        pixel = scaled(pixel, pixel >> 24, OPAQUE);
    return picture;
}

std::string Picture::toPng() const {
    std::vector<std::uint32_t> straight = pixels;
    for (std::uint32_t& pixel : straight)
        pixel = scaled(pixel, OPAQUE, pixel >> 24);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the encoded size, so one write is enough; the call then sets size
    // to the bytes really used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return png.substr(0, size);
}

std::string Picture::toJpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    // With no buffer given, libjpeg allocates one and leaves it to the caller to free.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = sizeof(std::uint32_t);
    encoder.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space set above, and they choose the sampling
    // factors replaced below, so this call must stand between the two.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, JPEG_QUALITY, TRUE);
    // Colour at full resolution: subsampling would smear it across the seams of an atlas.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    for (std::size_t start = 0; start < pixels.size(); start += width) {
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<std::uint32_t*>(&pixels[start]));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The returned string copies the bytes before this owner frees them.
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(bytes, std::free);
    return {reinterpret_cast<const char*>(bytes), size};
}

std::shared_ptr<cairo_surface_t> Picture::surface() {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                width, height, width * static_cast<int>(sizeof(std::uint32_t))),
            cairo_surface_destroy};
}

void Picture::paint(const std::function<void(cairo_t*)>& painter) {
    // The context holds its own reference to the surface, which therefore outlasts the temporary
    // pointer.
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface().get()), cairo_destroy);
    painter(cairo.get());
}

void Picture::stamp(const Picture& source, int left, int top, int margin) {
    // Rows outside the source repeat its nearest row: with a height of 3 and a margin of 2, the
    // rows read are 0, 0, 0, 1, 2, 2, 2. The caller must leave room for the margin on all four
    // sides of the target.
    for (int y = -margin; y < source.height + margin; ++y) {
        const std::uint32_t* from = &source.pixels[std::clamp(y, 0, source.height - 1) * source.width];
        std::uint32_t* to = &pixels[(top + y) * width + left];
        std::fill_n(to - margin, margin, from[0]);
        std::copy_n(from, source.width, to);
        std::fill_n(to + source.width, margin, from[source.width - 1]);
    }
}

} // namespace lumbrook::bake
