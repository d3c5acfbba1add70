#pragma once

#include "platform/display/render/Levels.h"
#include "platform/display/render/Shader.h"

#include <map>

namespace lumbrook {

class Stage;

/// Draws the stage with OpenGL ES 3, and keeps the graphics card's copy of each Surface for as long as that lives.
///
/// It belongs to the context that was current when it was made, and what it holds there goes with that context.
/// After a lost context a new renderer finds everything it needs in the surfaces.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    /// A large upload under way ends with it: the Preloader no longer waits for it.
    ~Renderer();

    /// Draws into a rectangle of the window, in pixels from its bottom left corner, and clears the rest.
    void draw(const Stage& stage, const Rectangle& viewport);
    /// What the latest draw() left in the window.
    Bitmap readPixels() const;
    /// Waits until everything is drawn.
    void finish() const;
    /// The draw calls of the latest draw().
    int drawCalls() const { return _drawCalls; }
    /// Uploads every picture that the Preloader holds, as a window that had been drawing all along would have.
    void uploadAllQueued();
    /// Whether the graphics card has an up-to-date copy of the surface.
    bool holds(const Surface& surface) const;

private:
    struct Copy {
        unsigned texture = 0;
        int revision = -1;
        bool isOpaque = false;
    };

    /// A large picture decoded ahead that is uploaded over several frames, a band of rows a frame, level after level.
    /// Until it is complete its copy is out of date, and a frame that draws it completes it first.
    struct Staged {
        Weak<Surface> surface;
        Levels levels;
        int level = 0;
        int row = 0;
    };

    void refreshSurfacesOf(const DrawList& list);
    /// `decoded` holds the pixels of an encoded picture, when they were decoded ahead.
    void refresh(const Ref<Surface>& surface, std::optional<Levels> decoded = {});
    /// One picture a frame, or a band of the one being staged, after the frame.
    void uploadDecodedAhead();
    /// Starts a staged upload, unless the picture is small enough for one frame or is damaged.
    bool stage(const Ref<Surface>& surface, std::optional<Levels>& decoded);
    /// Uploads the next band of the staged picture.
    void advanceStaged();
    /// Uploads the rest of the staged picture at once, if it is the one given.
    bool completeStaged(const Surface& surface);
    void drawInto(unsigned texture, const DrawList& list);
    /// `origin` is the corner of the viewport in the window; there is none in a texture.
    void execute(const DrawList& list, std::optional<Point> origin);
    void drawBatch(const Batch& batch, PixelSize size, std::optional<Point> origin);
    void dropUnusedCopies();

    DrawList _frame;
    Rectangle _viewport;
    std::map<Weak<Surface>, Copy, std::owner_less<>> _copies;
    std::map<Shader::Features, Shader> _shaders;
    std::optional<Staged> _staged;
    int _drawCalls = 0;
};

} // namespace lumbrook
