#pragma once

#include "platform/display/render/Levels.h"
#include "platform/runtime/Object.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace lumbrook {

class Surface;

/// Readies encoded pictures before the first frame that draws them, so that a screen's loading pays for them and not
/// its first frame: decoding a large atlas takes longer than several frames.
///
/// A thread of its own decodes the pictures one at a time, with the mipmaps of a large one, and the Renderer uploads
/// each after it has drawn a frame: a small one in that frame, a large one a band a frame. It works only while a window
/// draws every frame: what a game in the background, or the driver between its pictures, loads stays encoded until it
/// is first drawn, as do the pictures that were queued when frames stop, and no decoded pixels are held meanwhile.
class Preloader {
public:
    /// The one that the renderers take from.
    static Preloader& shared();

    Preloader();
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;
    ~Preloader();

    /// Queues the picture while frames are drawn, unless it holds no encoded picture, has been uploaded already or is
    /// queued. It stays queued until a renderer takes it. While no frames are drawn, it is only noted as passed over.
    void add(const Ref<Surface>& surface);
    /// Whether a window draws every frame. Decoded pixels that no renderer has taken yet are let go when it stops, and
    /// what was passed over is forgotten when it starts.
    void setDrawing(bool isDrawing);
    bool isDrawing() const;
    /// Whether a picture is still to be decoded or uploaded while frames are drawn; never while they are not.
    bool isBusy();
    /// Whether the surface's pixels have been decoded ahead and wait for a renderer to take them.
    bool isDecoded(const Surface& surface) const;
    /// Whether a renderer is uploading a picture that it took over several frames.
    void setUploading(bool isUploading);
    /// The window's pixels a stage unit, which decides whether a picture is decoded reduced (Levels::isShownReduced).
    /// Nothing is decoded before the first frame has said it.
    void setPixelsPerUnit(double pixelsPerUnit);
    /// Queues a picture that a renderer holds in the wrong size, to be decoded again, while frames are drawn; false
    /// while they are not, when nothing would decode it.
    bool requeue(const Ref<Surface>& surface);

    /// For a renderer that is about to upload the surface: its pixels if they were decoded ahead, once a decoding
    /// under way has ended. Nothing when they were not, or when the picture is damaged; a surface that was still
    /// queued is no longer.
    std::optional<Levels> take(const Surface& surface);
    /// For a renderer between frames: the surface that was decoded ahead, if any, with its pixels.
    std::pair<Ref<Surface>, std::optional<Levels>> takeDecoded();
    /// Every surface that is queued or under way, and those passed over while no frames were drawn, which a window
    /// that had been drawing all along would have readied; the queued and passed over ones are no longer.
    std::vector<Ref<Surface>> takeQueued();

private:
    struct Decoded {
        Weak<Surface> surface;
        std::optional<Levels> levels;
    };

    /// Under the lock: queues the surface, or while no frames are drawn notes it as passed over, unless it is known.
    void enqueue(const Ref<Surface>& surface);
    void work(const std::stop_token& stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Weak<Surface>> _queue;
    std::vector<Weak<Surface>> _passedOver;
    Ref<Surface> _decoding;
    std::optional<Decoded> _decoded;
    const Surface* _awaited = nullptr; // By a renderer that waits for it to be decoded.
    bool _isDrawing = false;
    bool _isUploading = false;
    double _pixelsPerUnit = 0;
    std::jthread _worker; // Started when frames are first drawn.
};

} // namespace lumbrook
