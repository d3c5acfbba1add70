#pragma once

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

    /// A picture decoded ahead that is uploaded over several frames: its rows in bands, then each mipmap level in a
    /// frame of its own. Until it is complete its copy is out of date, and a frame that draws it completes it first.
    struct Staged {
        Weak<Surface> surface;
        Bitmap bitmap;
        int row = 0;
        int level = 0;
    };

    void refreshSurfacesOf(const DrawList& list);
    /// `decoded` holds the pixels of an encoded picture, when they were decoded ahead.
    void refresh(const Ref<Surface>& surface, std::optional<Bitmap> decoded = {});
    /// One picture a frame, after the frame.
    void uploadDecodedAhead();
    /// Starts a staged upload, unless the picture is small enough for one frame or is damaged.
    bool stage(const Ref<Surface>& surface, std::optional<Bitmap>& decoded);
    /// Uploads the next band or mipmap level of the staged picture.
    void advanceStaged();
    /// The staged picture's pixels, if it is the one given; it is no longer staged.
    std::optional<Bitmap> unstage(const Surface& surface);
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
