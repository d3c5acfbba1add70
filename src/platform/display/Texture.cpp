/*
 * Makes textures from files, bytes, bitmaps or a flat colour, and maps their points onto a
 * surface. The factories wrap a new surface in a texture, and the constructor turns pixel measures
 * into the stage units that surfaceCoordinates() later converts back.
 */
#include "platform/display/Texture.h"

#include "platform/display/render/Surface.h"

#include <fstream>
#include <sstream>

namespace lumbrook {

namespace {

Ref<Texture> wholeSurface(PixelSize size, Surface::Source source, double scale) {
    const Rectangle region{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    return std::make_shared<Texture>(std::make_shared<Surface>(size, std::move(source)), region, scale);
}

} // namespace

Ref<Texture> Texture::fromFile(const std::filesystem::path& file, double scale) {
    std::ostringstream bytes;
    // A file that cannot be opened yields no bytes, which ends as null in fromBytes().
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return fromBytes(std::move(bytes).str(), scale);
}

Ref<Texture> Texture::fromBytes(std::string bytes, double scale) {
    const std::optional<PixelSize> size = Bitmap::measure(bytes);
    return size ? wholeSurface(*size, Surface::Encoded{std::move(bytes)}, scale) : nullptr;
}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, double scale) {
    // Read first, because the bitmap is moved away in the call.
    const PixelSize size = bitmap.size;
    return wholeSurface(size, std::move(bitmap), scale);
}

Ref<Texture> Texture::fromColor(double width, double height, Color color, double alpha) {
    // Colours are multiplied by alpha and rounded: 0xFF8000 at alpha 0.5 is stored as 128, 64, 0,
    // 128. Alpha must lie between 0 and 1 to fit a byte.
    const auto channel = [alpha](Color value) { return static_cast<std::uint8_t>((value & 0xFF) * alpha + 0.5); };
    const Bitmap pixel{{1, 1}, {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)}};
    // Sampling beyond a surface's edge repeats the edge, so one pixel serves for any size.
    return std::make_shared<Texture>(std::make_shared<Surface>(pixel.size, pixel), Rectangle{0, 0, width, height}, 1);
}

Texture::Texture(Ref<Surface> surface, Rectangle region, double scale, std::optional<Rectangle> frame)
    : _surface(std::move(surface)), _scale(scale) {
    const Rectangle whole = frame.value_or(Rectangle{0, 0, region.width, region.height});
    // Region (100, 50, 32, 28) with frame (-4, -6, 40, 40) at scale 2 gives origin (96, 44), size
    // 20 x 20 and content (2, 3, 16, 14).
    _origin = region.position() + whole.position();
    _size = {whole.width / scale, whole.height / scale};
    _content = {-whole.x / scale, -whole.y / scale, region.width / scale, region.height / scale};
}

Point Texture::surfaceCoordinates(Point point) const {
    const PixelSize size = _surface->size();
    return {(_origin.x + point.x * _scale) / size.width, (_origin.y + point.y * _scale) / size.height};
}

} // namespace lumbrook
