#include "platform/display/render/Renderer.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Preloader.h"
#include "platform/display/render/Surface.h"
#include "platform/runtime/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <ranges>
#include <span>

namespace lumbrook {

namespace {

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describeAttribute(Shader::Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, attribute == Shader::COLOR, sizeof(Vertex), bufferOffset(offset));
}

void setEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

GLuint createTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void uploadColors(PixelSize size, const void* pixels, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void useMipmaps(int coarsest) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, coarsest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

/// Returns whether the bitmap is opaque.
/// The mipmaps are halved here rather than asked of the driver: a software renderer compiles code of its own for each
/// new kind of picture whose mipmaps it makes, which costs a frame several times over, now and then and at any moment
/// of play. Halving the few levels sampled costs a small picture a fraction of a millisecond.
bool uploadBitmap(const Bitmap& bitmap, int coarsest = Levels::COARSEST_MIPMAP) {
    uploadColors(bitmap.size, bitmap.pixels.data());
    useMipmaps(coarsest);
    Bitmap mipmap;
    const Bitmap* finer = &bitmap;
    for (int level = 1; level <= coarsest && (finer->size.width > 1 || finer->size.height > 1); ++level) {
        mipmap = halved(*finer);
        uploadColors(mipmap.size, mipmap.pixels.data(), level);
        finer = &mipmap;
    }
    return bitmap.isOpaque();
}

/// A page of glyphs grows by a few glyphs at a time, while text is drawn for the first time: a copy made already takes
/// only the rows written since its revision, into the room it has, where the whole page again would be two megabytes
/// and a new room for them.
void uploadGlyphs(const Surface::Glyphs& field, PixelSize size, int heldRevision) {
    if (heldRevision < 0 || std::ssize(field.rowRevisions) != size.height)
        return glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                            field.distances.data());
    const auto isNewer = [&](int revision) { return revision > heldRevision; };
    const auto first = std::ranges::find_if(field.rowRevisions, isNewer);
    if (first == field.rowRevisions.end())
        return;
    const auto top = static_cast<int>(first - field.rowRevisions.begin());
    const auto last = std::ranges::find_if(field.rowRevisions | std::views::reverse, isNewer);
    const auto rows = static_cast<int>(field.rowRevisions.rend() - last) - top;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.width, rows, GL_RED, GL_UNSIGNED_BYTE,
                    field.distances.data() + static_cast<std::ptrdiff_t>(top) * size.width);
}

/// Returns whether the picture is opaque.
bool uploadLevels(const Levels& levels) {
    if (!levels.hasMipmaps())
        return uploadBitmap(levels.levels.front(), levels.coarsestMipmap());
    useMipmaps(levels.coarsestMipmap());
    for (std::size_t level = 0; level < levels.levels.size(); ++level) {
        const Bitmap& bitmap = levels.levels[level];
        uploadColors(bitmap.size, bitmap.pixels.data(), static_cast<int>(level));
    }
    return levels.isOpaque;
}

/// What the decoding thread made of a picture, or a blank where it found the picture damaged. One decoded for a larger
/// window is reduced here when that costs nothing, or when `mayHalve`, as no decoding thread will make it smaller;
/// halving a whole picture would cost a frame, so otherwise it comes whole and the thread makes the small copy
/// (Renderer::resize).
Levels decodedOrBlank(std::optional<Levels> levels, bool isReduced, bool mayHalve) {
    if (!levels) {
        logWarning("A damaged picture is left blank");
        return Levels::of({{1, 1}, {0, 0, 0, 0}}, isReduced);
    }
    if (isReduced && (levels->hasMipmaps() || mayHalve))
        levels->reduce();
    return std::move(*levels);
}

Levels decodeOrBlank(std::string_view bytes, bool isReduced) {
    return decodedOrBlank(Levels::decode(bytes, isReduced), isReduced, true);
}

/// Whether some batch of the list reads or writes the stencil.
bool isMasked(const DrawList& list) {
    return std::ranges::any_of(list.batches, [](const Batch& batch) {
        return batch.state.maskDepth > 0 || batch.state.pass == Pass::RaiseMask || batch.state.pass == Pass::LowerMask;
    });
}

/// One channel of a colour, from 0 to 1.
float channelOf(Color color, int shift) {
    return static_cast<float>(color >> shift & 0xFF) / 0xFF;
}

/// The stencil is cleared only for a list that uses it: a software renderer clears it pixel by pixel, beside the depth
/// that shares its words, for about as long as it takes to draw the backdrop, and a list without masks never looks at
/// it.
void clear(Color color, float alpha, bool isMasked) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(channelOf(color, 16), channelOf(color, 8), channelOf(color, 0), alpha);
    glClear(GL_COLOR_BUFFER_BIT | (isMasked ? GL_STENCIL_BUFFER_BIT : 0));
}

/// Clears the window but for `kept`, in its pixels from the bottom left corner, which the frame overwrites whole.
void clearAround(Color color, bool isMasked, const Rectangle& kept) {
    if (kept.isEmpty())
        return clear(color, 1, isMasked);
    if (isMasked) {
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(0xFF);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(channelOf(color, 16), channelOf(color, 8), channelOf(color, 0), 1);
    glEnable(GL_SCISSOR_TEST);
    // Beyond any window: the scissor is held to the window's own pixels.
    constexpr int FAR = 1 << 14;
    const auto left = static_cast<int>(kept.x);
    const auto right = static_cast<int>(kept.right());
    const auto bottom = static_cast<int>(kept.y);
    const auto top = static_cast<int>(kept.bottom());
    for (const std::array<int, 4>& strip :
         {std::array{0, 0, FAR, bottom}, std::array{0, top, FAR, FAR}, std::array{0, bottom, left, top - bottom},
          std::array{right, bottom, FAR, top - bottom}})
        if (strip[2] > 0 && strip[3] > 0) {
            glScissor(strip[0], strip[1], strip[2], strip[3]);
            glClear(GL_COLOR_BUFFER_BIT);
        }
}

/// Whether the quad that starts a batch is a shade over all of the list: black, of one opacity, upright and covering
/// every pixel, with nothing to mask, filter or clip it.
bool isShadeOverAll(const DrawList& list, const Batch& batch) {
    constexpr std::size_t QUAD_INDICES = 6;
    const Rectangle whole{0, 0, static_cast<double>(list.size.width), static_cast<double>(list.size.height)};
    if (!batch.surfaces.empty() || batch.indexCount < QUAD_INDICES || batch.state.pass != Pass::Paint ||
        batch.state.maskDepth > 0 || batch.state.colorFilter || batch.state.clip != whole)
        return false;
    // A quad is two triangles, (0, 1, 2) and (1, 3, 2) of its corners.
    const std::uint32_t* index = &list.indices[batch.firstIndex];
    if (index[3] != index[1] || index[5] != index[2])
        return false;
    const std::array corners{list.vertices[index[0]], list.vertices[index[1]], list.vertices[index[2]],
                             list.vertices[index[4]]};
    const auto isBlack = [&](const Vertex& vertex) {
        return vertex.color == std::array<std::uint8_t, 4>{0, 0, 0, corners[0].color[3]};
    };
    const auto isOpposite = [](const Vertex& one, const Vertex& other) { return one.x != other.x && one.y != other.y; };
    const auto [lowX, highX] = std::ranges::minmax(corners | std::views::transform(&Vertex::x));
    const auto [lowY, highY] = std::ranges::minmax(corners | std::views::transform(&Vertex::y));
    const bool isUpright = std::ranges::all_of(corners, [&](const Vertex& vertex) {
        return (vertex.x == lowX || vertex.x == highX) && (vertex.y == lowY || vertex.y == highY);
    });
    return std::ranges::all_of(corners, isBlack) && isUpright && isOpposite(corners[0], corners[3]) &&
           isOpposite(corners[1], corners[2]) && lowX <= 0 && lowY <= 0 && highX >= whole.width &&
           highY >= whole.height;
}

/// A shade over the whole window, such as the dimming behind a pop-up, costs a blend of every pixel of the window.
/// Drawn with premultiplied colours over an opaque window, it is the same as darkening the colour of everything drawn
/// before it, and the colour that the window is cleared to, by its transparency: so it is folded into those. Gives
/// what the clear colour is darkened by. A colour filter is not linear in the colour it filters, so a batch with one
/// is darkened after its filter instead.
double foldShadesOverAll(DrawList& list) {
    constexpr std::size_t QUAD_INDICES = 6;
    double darkened = 1;
    for (auto batch = list.batches.begin(); batch != list.batches.end();) {
        if (!isShadeOverAll(list, *batch)) {
            ++batch;
            continue;
        }
        // The figures before it were written before it.
        const auto quad = std::span(list.indices).subspan(batch->firstIndex, QUAD_INDICES);
        const std::uint32_t firstVertex = std::ranges::min(quad);
        const int kept = 0xFF - list.vertices[firstVertex].color[3];
        std::vector<bool> isFiltered(firstVertex);
        for (Batch& filtered : std::ranges::subrange(list.batches.begin(), batch)) {
            if (!filtered.state.colorFilter)
                continue;
            filtered.darkening *= kept / 255.0;
            for (const std::uint32_t index : std::span(list.indices).subspan(filtered.firstIndex, filtered.indexCount))
                if (index < firstVertex)
                    isFiltered[index] = true;
        }
        for (std::uint32_t index = 0; index < firstVertex; ++index)
            if (!isFiltered[index])
                for (std::uint8_t& value : std::span(list.vertices[index].color).first(3))
                    value = static_cast<std::uint8_t>((value * kept + 0x7F) / 0xFF);
        darkened *= kept / 255.0;
        batch->firstIndex += QUAD_INDICES;
        batch->indexCount -= QUAD_INDICES;
        batch = batch->indexCount == 0 ? list.batches.erase(batch) : batch;
    }
    return darkened;
}

/// The bounds of what the covers leave of the box: it is cut back by each cover that spans it from one of its sides.
Rectangle uncoveredPart(Rectangle box, std::span<const Rectangle> covers) {
    for (bool isCut = true; isCut && !box.isEmpty();) {
        isCut = false;
        for (const Rectangle& cover : covers) {
            const bool spansDown = cover.y <= box.y && cover.bottom() >= box.bottom();
            const bool spansAcross = cover.x <= box.x && cover.right() >= box.right();
            double left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
            if (spansDown && cover.x <= left && cover.right() > left)
                left = cover.right();
            else if (spansDown && cover.right() >= right && cover.x < right)
                right = cover.x;
            else if (spansAcross && cover.y <= top && cover.bottom() > top)
                top = cover.bottom();
            else if (spansAcross && cover.bottom() >= bottom && cover.y < bottom)
                bottom = cover.y;
            else
                continue;
            box = {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
            isCut = true;
        }
    }
    return box;
}

/// What a later figure paints solid need not be drawn under it: each batch is held to the part of its clip that the
/// batches after it leave uncovered, and one that they cover whole is left out. Masks stay whole, for the batches
/// after the cover test them too.
void leaveOutCovered(DrawList& list) {
    std::vector<Rectangle> covers;
    for (auto batch = list.batches.rbegin(); batch != list.batches.rend(); ++batch) {
        const bool isMask = batch->state.pass == Pass::RaiseMask || batch->state.pass == Pass::LowerMask;
        if (!covers.empty() && !isMask)
            batch->state.clip = uncoveredPart(batch->state.clip, covers);
        covers.insert(covers.end(), batch->covers.begin(), batch->covers.end());
    }
    std::erase_if(list.batches, [](const Batch& batch) { return batch.state.clip.isEmpty(); });
}

Color darkenedBy(Color color, double factor) {
    const auto channel = [&](int shift) { return static_cast<Color>(std::lround((color >> shift & 0xFF) * factor)); };
    return channel(16) << 16 | channel(8) << 8 | channel(0);
}

void applyClip(const Rectangle& clip, PixelSize size, std::optional<Point> origin) {
    const Point corner = origin ? *origin + Point{clip.x, size.height - clip.bottom()} : clip.position();
    setEnabled(GL_SCISSOR_TEST, clip.width < size.width || clip.height < size.height);
    glScissor(static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(clip.width),
              static_cast<int>(clip.height));
}

/// The stencil counts the masks that cover each pixel; a masked batch is drawn where all of its own do.
void applyMasking(const DrawState& state) {
    const GLenum change = state.pass == Pass::RaiseMask ? GL_INCR : state.pass == Pass::LowerMask ? GL_DECR : GL_KEEP;
    const bool paints = change == GL_KEEP;
    setEnabled(GL_STENCIL_TEST, state.maskDepth > 0 || !paints);
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, change);
    glColorMask(paints, paints, paints, paints);
}

} // namespace

Renderer::Renderer() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    describeAttribute(Shader::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(Shader::COORDINATES, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(Shader::GLYPH, 2, GL_FLOAT, offsetof(Vertex, edge));
    describeAttribute(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(Shader::SLOT, 1, GL_UNSIGNED_BYTE, offsetof(Vertex, slot));
    glDisable(GL_DITHER);
    glGenSamplers(1, &_levelZeroSampler);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(_levelZeroSampler, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(_levelZeroSampler, wrap, GL_CLAMP_TO_EDGE);
}

Renderer::~Renderer() {
    if (_staged)
        Preloader::shared().setUploading(false);
}

void Renderer::draw(const Stage& stage, const Rectangle& viewport) {
    _work = {};
    ++_frames;
    _viewport = viewport;
    _frame.clear();
    _frame.size = {static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    _work.window = _frame.size;
    _pixelsPerUnit = viewport.width / stage.stageWidth();
    Preloader::shared().setPixelsPerUnit(_pixelsPerUnit);
    if (!Preloader::shared().isDrawing())
        restoreAtOnce();
    else if (!_isRestoringQueued)
        queueRestoring();
    if (isRestoring()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), _frame.size.width, _frame.size.height);
        clear(stage.color, 1, false);
        return uploadDecodedAhead();
    }
    auto phase = std::chrono::steady_clock::now();
    const auto timed = [&phase](double& millis) {
        const auto now = std::chrono::steady_clock::now();
        millis += std::chrono::duration<double, std::milli>(now - std::exchange(phase, now)).count();
    };
    Painter(_frame, {viewport.width / stage.stageWidth(), 0, 0, viewport.height / stage.stageHeight()}).paint(stage);
    const Color clearColor = darkenedBy(stage.color, foldShadesOverAll(_frame));
    timed(_work.paintMs);

    dropUnusedCopies();
    // Pictures under a cover are readied all the same, as they will be seen when it goes.
    refreshSurfacesOf(_frame);
    timed(_work.readyMs);
    leaveOutCovered(_frame);
    orderSlots(_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!_isWarm)
        warmUp(clearColor);
    const Rectangle kept = overwrittenFirst(_frame);
    clearAround(clearColor, isMasked(_frame),
                kept.isEmpty() ? kept
                               : Rectangle{viewport.x + kept.x, viewport.y + _frame.size.height - kept.bottom(),
                                           kept.width, kept.height});
    execute(_frame, viewport.position());
    // The frame's drawing starts now, on the driver's own threads where it has them, while a picture that was decoded
    // ahead is given its room or a band of its pixels: the two take their time side by side, not one after the other.
    glFlush();
    timed(_work.issueMs);
    uploadDecodedAhead();
    timed(_work.afterMs);
}

void Renderer::uploadDecodedAhead() {
    if (_staged)
        return advanceStaged();
    auto [surface, levels] = Preloader::shared().takeDecoded();
    if (surface)
        placeDecoded(surface, std::move(levels));
}

void Renderer::placeDecoded(const Ref<Surface>& surface, std::optional<Levels> levels) {
    Copy& copy = _copies[surface];
    const bool isReduced = isShownReduced(*surface);
    if (!isCurrent(*surface, copy))
        return place(surface, copy, decodedOrBlank(std::move(levels), isReduced, !mayWaitForDecoding()));
    if (levels && isReduced && levels->hasMipmaps())
        levels->reduce(); // Decoded for a larger window.
    // Decoded again in another size: only the size now shown replaces what is held.
    if (levels && levels->isReduced == isReduced && copy.isReduced != isReduced)
        place(surface, copy, std::move(*levels));
}

void Renderer::place(const Ref<Surface>& surface, Copy& copy, Levels levels, bool isAtOnce) {
    surface->noteUpload();
    if (levels.hasMipmaps() && !isAtOnce && !_staged && !_isCatchingUp)
        return stage(surface, std::move(levels));
    if (!copy.texture)
        copy.texture = createTexture();
    ++_work.uploads;
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    noteHeld(copy, levels.isReduced);
    copy.isOpaque = uploadLevels(levels);
    copy.revision = surface->revision();
}

void Renderer::stage(const Ref<Surface>& surface, Levels levels) {
    const GLuint texture = createTexture();
    // With a mipmap filter set first, the driver makes room for every level at once.
    useMipmaps(levels.coarsestMipmap());
    for (std::size_t level = 0; level < levels.levels.size(); ++level)
        uploadColors(levels.levels[level].size, nullptr, static_cast<int>(level));
    _staged = Staged{surface, std::move(levels), texture};
    ++_work.rooms;
    Preloader::shared().setUploading(true);
}

void Renderer::advanceStaged() {
    const Ref<Surface> surface = _staged->surface.lock();
    if (!surface) {
        glDeleteTextures(1, &_staged->texture);
        _staged.reset();
        return Preloader::shared().setUploading(false);
    }
    glBindTexture(GL_TEXTURE_2D, _staged->texture);
    Bitmap& bitmap = _staged->levels.levels[_staged->level];
    const auto [width, height] = bitmap.size;
    const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(width) * Bitmap::BYTES_PER_PIXEL;
    const int rows = std::min<int>(height - _staged->row, std::max<std::ptrdiff_t>(1, Levels::BAND_BYTES / pitch));
    glTexSubImage2D(GL_TEXTURE_2D, _staged->level, 0, _staged->row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data() + _staged->row * pitch);
    _staged->row += rows;
    ++_work.bands;
    if (_staged->row < height)
        return;
    bitmap = {}; // Uploaded: the driver has its own copy.
    _staged->row = 0;
    if (++_staged->level < static_cast<int>(_staged->levels.levels.size()))
        return;
    Copy& copy = _copies[surface];
    if (copy.texture)
        glDeleteTextures(1, &copy.texture); // The copy of the other size, drawn until now.
    copy.texture = _staged->texture;
    noteHeld(copy, _staged->levels.isReduced);
    copy.isOpaque = _staged->levels.isOpaque;
    copy.revision = surface->revision();
    _staged.reset();
    Preloader::shared().setUploading(false);
}

bool Renderer::completeStaged(const Surface& surface) {
    if (!_staged || _staged->surface.lock().get() != &surface)
        return false;
    while (_staged)
        advanceStaged();
    return true;
}

void Renderer::noteHeld(Copy& copy, bool isReduced) {
    if (copy.revision >= 0 && copy.isReduced != isReduced)
        ++_heldChanges;
    copy.isReduced = isReduced;
}

void Renderer::uploadAllQueued() {
    _isCatchingUp = true;
    while (_staged)
        advanceStaged();
    while (true) {
        auto [surface, levels] = Preloader::shared().takeDecoded();
        if (!surface)
            break;
        placeDecoded(surface, std::move(levels));
    }
    for (const Ref<Surface>& surface : Preloader::shared().takeQueued())
        refresh(surface);
    _isCatchingUp = false;
}

Renderer::Handover Renderer::handOver() const {
    Handover handover{.pixelsPerUnit = _pixelsPerUnit};
    const auto add = [&](const Weak<Surface>& held) {
        const Ref<Surface> surface = held.lock();
        if (surface && std::holds_alternative<Surface::Encoded>(surface->source()) &&
            std::ranges::find(handover.surfaces, surface) == handover.surfaces.end())
            handover.surfaces.push_back(surface);
    };
    for (const auto& [surface, copy] : _copies)
        add(surface);
    std::ranges::for_each(_restoring, add);
    return handover;
}

void Renderer::restore(Handover handover) {
    _pixelsPerUnit = handover.pixelsPerUnit;
    _isRestoringQueued = true;
    for (const Ref<Surface>& surface : handover.surfaces) {
        _isRestoringQueued = Preloader::shared().requeue(surface) && _isRestoringQueued;
        _restoring.push_back(surface);
    }
}

void Renderer::queueRestoring() {
    _isRestoringQueued = true;
    for (const Weak<Surface>& pending : _restoring)
        if (const Ref<Surface> surface = pending.lock())
            _isRestoringQueued = Preloader::shared().requeue(surface) && _isRestoringQueued;
}

bool Renderer::isRestoring() {
    std::erase_if(_restoring, [this](const Weak<Surface>& pending) {
        const Ref<Surface> surface = pending.lock();
        const auto found = surface ? _copies.find(surface) : _copies.end();
        return !surface || (found != _copies.end() && isCurrent(*surface, found->second));
    });
    return !_restoring.empty();
}

void Renderer::restoreAtOnce() {
    for (const Weak<Surface>& pending : std::vector(_restoring))
        if (const Ref<Surface> surface = pending.lock())
            refresh(surface);
    _restoring.clear();
    _isRestoringQueued = true;
}

bool Renderer::mayWaitForDecoding() const {
    return !_isCatchingUp && Preloader::shared().isDrawing();
}

bool Renderer::holds(const Surface& surface) const {
    const auto found =
        std::ranges::find_if(_copies, [&](const auto& entry) { return entry.first.lock().get() == &surface; });
    return found != _copies.end() && isCurrent(surface, found->second) &&
           found->second.isReduced == isShownReduced(surface);
}

bool Renderer::holdsReduced(const Surface& surface) const {
    const auto found =
        std::ranges::find_if(_copies, [&](const auto& entry) { return entry.first.lock().get() == &surface; });
    return found != _copies.end() && found->second.isReduced;
}

bool Renderer::isShownReduced(const Surface& surface) const {
    return surface.isShownReduced(_pixelsPerUnit);
}

bool Renderer::isCurrent(const Surface& surface, const Copy& copy) const {
    return copy.revision == surface.revision() &&
           (!std::holds_alternative<DrawList>(surface.source()) || copy.heldChanges == _heldChanges);
}

Bitmap Renderer::readPixels() const {
    const auto [width, height] = _frame.size;
    const std::ptrdiff_t pitch = width * Bitmap::BYTES_PER_PIXEL;
    Bitmap bitmap{_frame.size, std::vector<std::uint8_t>(pitch * height)};
    std::uint8_t* const pixels = bitmap.pixels.data();
    for (int row = 0; row < height; ++row)
        glReadPixels(static_cast<int>(_viewport.x), static_cast<int>(_viewport.bottom()) - 1 - row, width, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels + row * pitch);
    return bitmap;
}

void Renderer::finish() const {
    glFinish();
}

void Renderer::refreshSurfacesOf(const DrawList& list) {
    for (const Batch& batch : list.batches)
        for (std::size_t slot = 0; slot < batch.surfaces.size(); ++slot)
            refresh(batch.surfaces[slot], slot < batch.scales.size() ? batch.scales[slot] : 0);
}

void Renderer::refresh(const Ref<Surface>& surface, double scale) {
    if (_pixelsPerUnit > 0 && _drawnInto > 0)
        surface->noteDrawnScale(scale / _pixelsPerUnit);
    else if (_pixelsPerUnit > 0 && scale >= Levels::WHOLE_FROM)
        surface->noteEnlarged(scale / _pixelsPerUnit, _frames);
    Copy& copy = _copies[surface];
    if (!isCurrent(*surface, copy) && !completeStaged(*surface))
        return upload(surface, copy);
    if (copy.isReduced != isShownReduced(*surface))
        resize(surface, copy);
}

void Renderer::upload(const Ref<Surface>& surface, Copy& copy) {
    if (!copy.texture)
        copy.texture = createTexture();
    surface->noteUpload();
    ++_work.uploads;
    glBindTexture(GL_TEXTURE_2D, copy.texture);

    const PixelSize size = surface->size();
    if (std::holds_alternative<Surface::Encoded>(surface->source())) {
        const bool isReduced = isShownReduced(*surface);
        std::optional<std::optional<Levels>> ahead = Preloader::shared().take(*surface);
        const Levels levels =
            ahead ? decodedOrBlank(std::move(*ahead), isReduced, !mayWaitForDecoding()) : decodeNow(*surface);
        noteHeld(copy, levels.isReduced);
        copy.isOpaque = uploadLevels(levels);
        copy.revision = surface->revision();
        // Decoded for a smaller window: this frame draws it so.
        if (levels.isReduced != isReduced)
            resize(surface, copy);
        return;
    }
    if (const auto* bitmap = std::get_if<Bitmap>(&surface->source()))
        copy.isOpaque = uploadBitmap(*bitmap);
    else if (const auto* field = std::get_if<Surface::Glyphs>(&surface->source()))
        uploadGlyphs(*field, size, copy.revision);
    else
        drawInto(copy.texture, std::get<DrawList>(surface->source()));
    copy.revision = surface->revision();
    copy.heldChanges = _heldChanges;
}

void Renderer::resize(const Ref<Surface>& surface, Copy& copy) {
    const bool isReduced = isShownReduced(*surface);
    if (_staged && _staged->surface.lock() == surface && _staged->levels.isReduced == isReduced)
        return;
    if (!_isCatchingUp && Preloader::shared().requeue(surface))
        return;
    if (copy.isReduced)
        place(surface, copy, decodeNow(*surface), true);
}

Levels Renderer::decodeNow(const Surface& surface) {
    ++_synchronousDecodes;
    return decodeOrBlank(std::get<Surface::Encoded>(surface.source()).bytes, isShownReduced(surface));
}

void Renderer::drawInto(unsigned texture, const DrawList& list) {
    uploadColors(list.size, nullptr);
    ++_drawnInto;
    refreshSurfacesOf(list);
    --_drawnInto;

    GLuint framebuffer = 0;
    GLuint stencil = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, list.size.width, list.size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    clear(0, 0, isMasked(list));
    execute(list, std::nullopt);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
}

void Renderer::execute(const DrawList& list, std::optional<Point> origin) {
    const Point corner = origin.value_or(Point());
    glViewport(static_cast<int>(corner.x), static_cast<int>(corner.y), list.size.width, list.size.height);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices).size_bytes(), list.indices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : list.batches)
        drawBatch(batch, list.size, origin);
}

bool Renderer::isSampledAtLevelZero(const Batch& batch, std::size_t slot) {
    // A reduced copy's level 0 has half the picture's pixels a side, so the batch shows it twice as large.
    const double scale = slot < batch.leastScales.size()
                             ? batch.leastScales[slot] * (_copies[batch.surfaces[slot]].isReduced ? 2 : 1)
                             : 0;
    return scale >= Levels::LEVEL_ZERO_FROM;
}

void Renderer::orderSlots(DrawList& list) {
    const auto isPowerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    for (Batch& batch : list.batches) {
        // A glow samples its first surface alone.
        if (batch.surfaces.size() < 2 || batch.indexCount == 0 || batch.state.pass == Pass::Glow)
            continue;
        const auto kindOf = [&](std::size_t slot) {
            const Surface& surface = *batch.surfaces[slot];
            return std::tuple{std::holds_alternative<Surface::Glyphs>(surface.source()),
                              isPowerOfTwo(surface.size().width), isPowerOfTwo(surface.size().height),
                              isSampledAtLevelZero(batch, slot)};
        };
        std::vector<std::size_t> order(batch.surfaces.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::less{}, kindOf);
        if (std::ranges::is_sorted(order))
            continue;
        std::array<std::uint8_t, Batch::MAX_SURFACES> slotOf{};
        for (std::size_t slot = 0; slot < order.size(); ++slot)
            slotOf[order[slot]] = static_cast<std::uint8_t>(slot);
        const auto permuted = [&](auto values) {
            if (values.size() != order.size())
                return values;
            auto result = values;
            for (std::size_t slot = 0; slot < order.size(); ++slot)
                result[slot] = std::move(values[order[slot]]);
            return result;
        };
        batch.surfaces = permuted(batch.surfaces);
        batch.scales = permuted(batch.scales);
        batch.leastScales = permuted(batch.leastScales);
        // A batch's figures are written one after another, so its vertices are the run between its lowest index and
        // its highest, and no other batch's.
        const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
        const auto [lowest, highest] = std::ranges::minmax(indices);
        for (Vertex& vertex : std::span(list.vertices).subspan(lowest, highest - lowest + 1))
            if (vertex.slot != Vertex::NO_SURFACE)
                vertex.slot = slotOf[vertex.slot];
    }
}

void Renderer::drawBatch(const Batch& batch, PixelSize size, std::optional<Point> origin) {
    const bool erases = batch.state.pass == Pass::Erase;
    bool blends = batch.isTranslucent || erases;
    for (std::size_t slot = 0; slot < batch.surfaces.size(); ++slot) {
        const Copy& copy = _copies[batch.surfaces[slot]];
        glActiveTexture(GL_TEXTURE0 + slot);
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        glBindSampler(slot, isSampledAtLevelZero(batch, slot) ? _levelZeroSampler : 0);
        blends |= !copy.isOpaque;
    }
    setEnabled(GL_BLEND, blends);
    glBlendFunc(erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    applyClip(batch.state.clip, size, origin);
    applyMasking(batch.state);

    const Shader::Features features = Shader::Features::of(batch);
    const auto [shader, isNew] = _shaders.try_emplace(features, features);
    _work.newPrograms += isNew ? 1 : 0;
    shader->second.use(batch, size, origin.has_value());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   bufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    ++_work.drawCalls;
    if (origin) {
        const double pixels = std::min(batch.area, batch.state.clip.width * batch.state.clip.height);
        _work.pixels += pixels;
        _work.blended += blends ? pixels : 0;
    }
}

void Renderer::warmUp(Color clearColor) {
    _isWarm = true;
    // One pixel of the window, which the frame clears again or covers with its backdrop.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(channelOf(clearColor, 16), channelOf(clearColor, 8), channelOf(clearColor, 0), 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(_viewport.x), static_cast<int>(_viewport.y), 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // A blended triangle of one point, without pictures.
    const Vertex point{.color = {0, 0, 0, 0}, .slot = Vertex::NO_SURFACE};
    const std::array<std::uint32_t, 3> indices{};
    glBufferData(GL_ARRAY_BUFFER, sizeof(point), &point, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
    const Rectangle whole{0, 0, static_cast<double>(_frame.size.width), static_cast<double>(_frame.size.height)};
    drawBatch(Batch{.state = {.clip = whole}, .indexCount = indices.size(), .isTranslucent = true}, _frame.size,
              _viewport.position());
    --_work.drawCalls;
}

Rectangle Renderer::overwrittenFirst(const DrawList& list) {
    constexpr std::size_t QUAD_INDICES = 6;
    if (list.batches.empty())
        return {};
    const Batch& first = list.batches.front();
    const bool isPlain = first.indexCount == QUAD_INDICES && first.state.pass == Pass::Paint &&
                         first.state.maskDepth == 0 && !first.isTranslucent;
    if (!isPlain || !std::ranges::all_of(first.surfaces, [&](const Ref<Surface>& surface) {
            const auto found = _copies.find(surface);
            return found != _copies.end() && found->second.isOpaque;
        }))
        return {};
    std::vector<Point> corners;
    for (std::size_t i = first.firstIndex; i < first.firstIndex + QUAD_INDICES; ++i) {
        const Vertex& vertex = list.vertices[list.indices[i]];
        const Point corner{vertex.x, vertex.y};
        if (std::ranges::find(corners, corner) == corners.end())
            corners.push_back(corner);
    }
    const auto [lowX, highX] = std::ranges::minmax(corners | std::views::transform(&Point::x));
    const auto [lowY, highY] = std::ranges::minmax(corners | std::views::transform(&Point::y));
    // Two triangles on four corners at the sides of their bounds fill that rectangle.
    const bool isUpright =
        corners.size() == 4 && std::ranges::all_of(corners, [&](const Point& corner) {
            return (corner.x == lowX || corner.x == highX) && (corner.y == lowY || corner.y == highY);
        });
    if (!isUpright)
        return {};
    // Every pixel whose centre lies inside is drawn; these lie at least half a pixel inside.
    const double left = std::ceil(lowX);
    const double top = std::ceil(lowY);
    return Rectangle{left, top, std::floor(highX) - left, std::floor(highY) - top}.intersection(first.state.clip);
}

void Renderer::dropUnusedCopies() {
    const auto unused = std::ranges::find_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    if (unused == _copies.end())
        return;
    glDeleteTextures(1, &unused->second.texture);
    _copies.erase(unused);
    ++_work.dropped;
}

} // namespace lumbrook
