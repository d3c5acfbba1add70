#pragma once

#include "platform/display/render/DrawList.h"
#include "platform/display/render/Levels.h"

#include <array>
#include <atomic>
#include <string>
#include <variant>

namespace lumbrook {

/// The pixels behind textures, kept in a form from which the Renderer can make its own copy at any time.
class Surface {
public:
    /// The bytes of a PNG or JPEG file.
    struct Encoded {
        std::string bytes;
    };
    /// One byte a pixel: the distance to the edge of a glyph. Glyphs are added to a page one by one, and each row
    /// notes the revision that last wrote it, so that a copy takes only the rows written since its own revision.
    struct Glyphs {
        std::vector<std::uint8_t> distances;
        std::vector<int> rowRevisions;
    };
    using Source = std::variant<Encoded, Bitmap, Glyphs, DrawList>;

    Surface(PixelSize size, Source source) : _size(size), _source(std::move(source)) { ++live[_source.index()]; }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { --live[_source.index()]; }

    /// How many surfaces of one kind of source are allocated: each holds its pixels, and the renderer a copy.
    template <class Kind>
    static int liveCount() {
        return live[Source(Kind{}).index()];
    }

    PixelSize size() const { return _size; }
    const Source& source() const { return _source; }
    /// Pixels a stage unit, as the atlas cut from it says; 0 when unknown. Set before the surface is shared.
    double density() const { return _density; }
    void setDensity(double density) { _density = density; }
    /// The largest scale it has been drawn at, in pixels of the target per pixel of its own, for a window of one pixel
    /// a stage unit. It only grows: a picture once shown enlarged stays whole, rather than being decoded again and
    /// again.
    void noteDrawnScale(double scale) {
        if (scale > _drawnScale.load())
            _drawnScale = scale;
    }
    /// Notes that the window's frame number `frame` draws it at Levels::WHOLE_FROM or larger, at `scale` as above,
    /// which counts once the frames in a row that do so reach Levels::ENLARGED_FRAMES.
    void noteEnlarged(double scale, long frame) {
        if (frame != _enlargedLast) {
            _enlargedFrames = frame == _enlargedLast + 1 ? _enlargedFrames + 1 : 1;
            _enlargedLast = frame;
        }
        if (_enlargedFrames >= Levels::ENLARGED_FRAMES)
            noteDrawnScale(scale);
    }
    /// Whether a renderer whose window has `pixelsPerUnit` holds it from its first mipmap: an encoded picture, by its
    /// density and the largest scale it has been drawn at (Levels::isShownReduced). Read by the decoding thread too.
    bool isShownReduced(double pixelsPerUnit) const {
        return std::holds_alternative<Encoded>(_source) && _density > 0 &&
               Levels::isShownReduced(pixelsPerUnit / _density, _drawnScale.load() * pixelsPerUnit);
    }
    /// Tells the renderer when its copy is out of date.
    int revision() const { return _revision; }

    /// Whether a renderer has made a copy of it: a picture that has been drawn needs no readying ahead.
    bool wasUploaded() const { return _wasUploaded; }
    void noteUpload() { _wasUploaded = true; }

    template <class Kind>
    Kind& edit() {
        ++_revision;
        return std::get<Kind>(_source);
    }

private:
    static inline std::array<std::atomic<int>, std::variant_size_v<Source>> live{};

    PixelSize _size;
    Source _source;
    double _density = 0;
    std::atomic<double> _drawnScale = 0;
    long _enlargedLast = -2;
    int _enlargedFrames = 0;
    int _revision = 0;
    bool _wasUploaded = false;
};

} // namespace lumbrook
