/*
 * Passes encoded pictures to one worker thread, which decodes the front of the queue and leaves
 * the result in a single slot for a renderer to collect. A surface moves from _queue to _decoding
 * to _decoded, and one mutex guards these and the flags. When drawing stops, a picture waiting in
 * the slot goes back to the queue without its pixels.
 */
#include "platform/display/render/Preloader.h"

#include "platform/display/render/Surface.h"

#include <SDL_thread.h>

#include <algorithm>

namespace lumbrook {

namespace {

// An expired entry locks to null, which never equals the address of a live surface.
bool isSame(const Weak<Surface>& queued, const Surface& surface) {
    return queued.lock().get() == &surface;
}

} // namespace

Preloader& Preloader::shared() {
    static Preloader preloader;
    return preloader;
}

Preloader::Preloader() = default;

Preloader::~Preloader() {
    if (_worker.joinable()) {
        // Wakes the worker if it is waiting; a decoding under way still runs to its end before the
        // join returns.
        _worker.request_stop();
        _worker.join();
    }
}

void Preloader::add(const Ref<Surface>& surface) {
    if (!surface || surface->wasUploaded() || !std::holds_alternative<Surface::Encoded>(surface->source()))
        return;
    const std::scoped_lock lock(_mutex);
    enqueue(surface);
}

bool Preloader::requeue(const Ref<Surface>& surface) {
    const std::scoped_lock lock(_mutex);
    if (!_isDrawing)
        return false;
    enqueue(surface);
    return true;
}

void Preloader::enqueue(const Ref<Surface>& surface) {
    const auto isThis = [&](const Weak<Surface>& known) { return isSame(known, *surface); };
    if (!_isDrawing) {
        std::erase_if(_passedOver, std::mem_fn(&Weak<Surface>::expired));
        if (std::ranges::none_of(_passedOver, isThis))
            _passedOver.push_back(surface);
        return;
    }
    std::erase_if(_queue, std::mem_fn(&Weak<Surface>::expired));
    // A surface that is being decoded or waits in the slot has left the queue, so all three places
    // are checked.
    const bool isKnown =
        _decoding == surface || (_decoded && isThis(_decoded->surface)) || std::ranges::any_of(_queue, isThis);
    if (isKnown)
        return;
    _queue.push_back(surface);
    _changed.notify_all();
}

void Preloader::setDrawing(bool isDrawing) {
    // Declared outside the locked block so that the pixels are freed after the mutex is released.
    std::optional<Decoded> unwanted;
    {
        const std::scoped_lock lock(_mutex);
        if (_isDrawing == isDrawing)
            return;
        _isDrawing = isDrawing;
        if (isDrawing)
            _passedOver.clear();
        if (!isDrawing && _decoded) {
            // Kept for when frames are drawn again, but encoded meanwhile.
            _queue.push_front(_decoded->surface);
            unwanted = std::exchange(_decoded, std::nullopt);
        }
        if (isDrawing && !_worker.joinable())
            _worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
        _changed.notify_all();
    }
}

void Preloader::setPixelsPerUnit(double pixelsPerUnit) {
    const std::scoped_lock lock(_mutex);
    if (_pixelsPerUnit == pixelsPerUnit)
        return;
    // A picture already begun or decoded keeps the size chosen for it.
    _pixelsPerUnit = pixelsPerUnit;
    _changed.notify_all();
}

bool Preloader::isDrawing() const {
    const std::scoped_lock lock(_mutex);
    return _isDrawing;
}

bool Preloader::isBusy() {
    const std::scoped_lock lock(_mutex);
    if (!_isDrawing)
        return false;
    std::erase_if(_queue, std::mem_fn(&Weak<Surface>::expired));
    if (_decoded && _decoded->surface.expired())
        _decoded.reset();
    return !_queue.empty() || _decoding || _decoded || _isUploading;
}

bool Preloader::isDecoded(const Surface& surface) const {
    const std::scoped_lock lock(_mutex);
    // True for a damaged picture too: its slot is filled but holds no levels.
    return _decoded && isSame(_decoded->surface, surface);
}

void Preloader::setUploading(bool isUploading) {
    const std::scoped_lock lock(_mutex);
    _isUploading = isUploading;
}

std::optional<std::optional<Levels>> Preloader::take(const Surface& surface) {
    std::unique_lock lock(_mutex);
    // Other changes notify _changed as well, hence the loop. _awaited makes the worker keep this
    // result even if drawing stops meanwhile; otherwise the surface would be queued again and the
    // caller left without its pixels.
    while (_decoding.get() == &surface) {
        _awaited = &surface;
        _changed.wait(lock);
    }
    _awaited = nullptr;
    if (_decoded && isSame(_decoded->surface, surface)) {
        std::optional<Levels> levels = std::move(_decoded->levels);
        _decoded.reset();
        _changed.notify_all();
        // The outer optional says that the picture was decoded ahead, the inner whether that gave
        // pixels: a damaged one returns a filled outer around an empty inner.
        return std::optional(std::move(levels));
    }
    std::erase_if(_queue, [&](const Weak<Surface>& queued) { return isSame(queued, surface); });
    return std::nullopt;
}

std::pair<Ref<Surface>, std::optional<Levels>> Preloader::takeDecoded() {
    const std::scoped_lock lock(_mutex);
    if (!_decoded)
        return {};
    Decoded decoded = std::move(*_decoded);
    _decoded.reset();
    _changed.notify_all();
    // The surface is null if its last owner has gone; the slot is emptied even so, and the worker
    // can go on.
    return {decoded.surface.lock(), std::move(decoded.levels)};
}

std::vector<Ref<Surface>> Preloader::takeQueued() {
    const std::scoped_lock lock(_mutex);
    std::vector<Ref<Surface>> surfaces;
    for (const Weak<Surface>& queued : std::exchange(_queue, {}))
        if (auto surface = queued.lock())
            surfaces.push_back(std::move(surface));
    for (const Weak<Surface>& passed : std::exchange(_passedOver, {}))
        if (auto surface = passed.lock(); surface && !surface->wasUploaded())
            surfaces.push_back(std::move(surface));
    // This one and the one in the slot are listed but left in place, so that take can still
    // collect their pixels.
    if (_decoding)
        surfaces.push_back(_decoding);
    if (auto surface = _decoded ? _decoded->surface.lock() : nullptr)
        surfaces.push_back(std::move(surface));
    return surfaces;
}

void Preloader::work(const std::stop_token& stop) {
    // SDL keeps an error text for each thread that decodes a damaged picture; this one is not SDL's, so free it here.
    struct SdlThreadStorage {
        ~SdlThreadStorage() { SDL_TLSCleanup(); }
    } const storage;
    std::unique_lock lock(_mutex);
    // Requiring an empty slot limits the pixels held: with three pictures queued, the second is
    // not begun until the first has left the slot.
    const auto hasWork = [this] { return _isDrawing && _pixelsPerUnit > 0 && !_decoded && !_queue.empty(); };
    while (_changed.wait(lock, stop, hasWork)) {
        // Held through the whole round, because the encoded bytes are read below without the lock.
        Ref<Surface> surface = _queue.front().lock();
        _queue.pop_front();
        if (!surface)
            continue;
        _decoding = surface;
        const bool isReduced = surface->isShownReduced(_pixelsPerUnit);
        lock.unlock();
        std::optional<Levels> levels = Levels::decode(std::get<Surface::Encoded>(surface->source()).bytes, isReduced);
        lock.lock();
        _decoding.reset();
        // If frames stopped during the decoding and no renderer waits, the surface returns to the
        // front and its pixels are dropped below.
        if (_isDrawing || _awaited == surface.get())
            _decoded = Decoded{surface, std::move(levels)};
        else
            _queue.push_front(surface);
        _changed.notify_all();
        lock.unlock();
        levels.reset();
        surface.reset(); // The last owner may be this thread; nothing else is done under the lock.
        lock.lock();
    }
}

} // namespace lumbrook
