#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace lumbrook {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), alpha premultiplied.
struct Bitmap {
    static constexpr int BYTES_PER_PIXEL = 4;

    PixelSize size;
    std::vector<std::uint8_t> pixels;

    /// Reads a PNG or a JPEG, told apart by content. Nothing for anything else, or for a damaged or huge picture.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// The size that decode() would give, from the header alone.
    static std::optional<PixelSize> measure(std::string_view bytes);
    /// Whether readRows() reads the picture: a JPEG of one or three channels, or a PNG of eight bits to each of four
    /// channels, not interlaced, which all of ours are.
    static bool isReadByRows(std::string_view bytes);
    /// Reads such a picture one row at a time from the top, with the pixels that decode() gives, and hands each row to
    /// `row` while holding only that one. False for a damaged picture, which may have given some rows first.
    static bool readRows(std::string_view bytes, const std::function<void(const std::uint8_t*)>& row);

    /// 0xAARRGGBB.
    std::uint32_t pixelAt(int x, int y) const;
    bool isOpaque() const;
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};

} // namespace lumbrook
