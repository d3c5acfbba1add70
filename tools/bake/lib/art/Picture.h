#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace lumbrook::bake {

/// Pixels in cairo's form: 0xAARRGGBB with the colours multiplied by alpha, row after row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Picture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    static Picture fromSvg(std::string_view svg, int width, int height);
    static Picture fromPng(std::string_view png);
    std::string toPng() const;
    /// What is transparent turns black.
    std::string toJpeg() const;

    /// Valid while the picture lives.
    std::shared_ptr<cairo_surface_t> surface();
    void paint(const std::function<void(cairo_t*)>& painter);
    /// Copies another picture in, and repeats its edge pixels over a margin around it.
    void stamp(const Picture& source, int left, int top, int margin);
};

} // namespace lumbrook::bake
