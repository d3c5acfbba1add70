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
    /// What the latest draw() did beside its drawing, and how much it drew: what tells why a frame was slow.
    struct Work {
        PixelSize window;
        int drawCalls = 0;
        int uploads = 0;     // Pictures given to the driver whole, and textures drawn into.
        int bands = 0;       // Bands of a large picture uploaded over frames.
        int rooms = 0;       // Textures given room for a large picture's levels.
        int newPrograms = 0; // Shaders compiled.
        int dropped = 0;     // Textures let go.
        double pixels = 0;   // In the window's batches, at most: a figure's area within its batch's clip.
        double blended = 0;  // Of those, in batches that blend.
        // The game's thread, in milliseconds: the painter, the pictures readied (uploads and textures drawn into), the
        // clear and the draw calls issued, and the upload after them.
        double paintMs = 0;
        double readyMs = 0;
        double issueMs = 0;
        double afterMs = 0;
    };
    const Work& work() const { return _work; }
    /// The draw calls of the latest draw().
    int drawCalls() const { return _work.drawCalls; }
    /// Uploads every picture that the Preloader holds, as a window that had been drawing all along would have.
    void uploadAllQueued();
    /// Whether the graphics card has an up-to-date copy of the surface, reduced or not as the window asks.
    bool holds(const Surface& surface) const;
    /// Whether the copy of the surface starts from its first mipmap (see Levels::FIRST_MIPMAP_BELOW).
    bool holdsReduced(const Surface& surface) const;
    /// How many pictures this renderer has had to decode itself, for want of pixels decoded ahead in the right size.
    int synchronousDecodes() const { return _synchronousDecodes; }

    /// What a renderer leaves to the one of a new context: the encoded pictures it held or was still restoring, and
    /// the window's pixels a unit, in which they are shown.
    struct Handover {
        std::vector<Ref<Surface>> surfaces;
        double pixelsPerUnit = 0;
    };
    Handover handOver() const;
    /// Takes up the pictures of the renderer of a lost context. While frames are drawn, the decoding thread readies
    /// them again, and until all are back a frame shows only the stage's colour, as the hidden root would, rather than
    /// decoding what it shows itself; otherwise the next frame decodes them at once.
    void restore(Handover handover);
    /// Whether a picture handed over by restore() is not held yet.
    bool isRestoring();

private:
    struct Copy {
        unsigned texture = 0;
        int revision = -1;
        bool isOpaque = false;
        bool isReduced = false;
        /// For a texture drawn into: what _heldChanges was when it was drawn.
        int heldChanges = 0;
    };

    /// A large picture decoded ahead that is uploaded over several frames, a band of rows a frame, level after level,
    /// into a texture of its own. A copy held meanwhile in another size is drawn until it is complete; a picture that
    /// has none is completed by the first frame that draws it.
    struct Staged {
        Weak<Surface> surface;
        Levels levels;
        unsigned texture = 0;
        int level = 0;
        int row = 0;
    };

    /// Whether the picture is drawn small enough to hold it from its first mipmap, in every target that draws it so
    /// far. Only an encoded picture is, as it can be decoded again when it is drawn larger.
    bool isShownReduced(const Surface& surface) const;
    bool isCurrent(const Surface& surface, const Copy& copy) const;
    /// Whether the decoding thread can make a copy of another size, while the one held is drawn.
    bool mayWaitForDecoding() const;
    void refreshSurfacesOf(const DrawList& list);
    /// `scale` is the one at which the frame draws it, in pixels of the target per pixel of its own.
    void refresh(const Ref<Surface>& surface, double scale = 0);
    void upload(const Ref<Surface>& surface, Copy& copy);
    /// A copy of the wrong size is drawn while the decoding thread makes the right one. Without the thread, a picture
    /// shown larger is decoded at once, and one shown smaller keeps its larger copy.
    void resize(const Ref<Surface>& surface, Copy& copy);
    Levels decodeNow(const Surface& surface);
    /// One picture a frame, or a band of the one being staged, after the frame.
    void uploadDecodedAhead();
    void placeDecoded(const Ref<Surface>& surface, std::optional<Levels> levels);
    /// Uploads the levels now, or stages those of a large picture decoded ahead.
    void place(const Ref<Surface>& surface, Copy& copy, Levels levels, bool isAtOnce = false);
    void stage(const Ref<Surface>& surface, Levels levels);
    /// Uploads the next band of the staged picture.
    void advanceStaged();
    /// Uploads the rest of the staged picture at once, if it is the one given.
    bool completeStaged(const Surface& surface);
    /// A copy changing its size makes what was drawn from it into textures out of date.
    void noteHeld(Copy& copy, bool isReduced);
    void drawInto(unsigned texture, const DrawList& list);
    /// `origin` is the corner of the viewport in the window; there is none in a texture.
    void execute(const DrawList& list, std::optional<Point> origin);
    void drawBatch(const Batch& batch, PixelSize size, std::optional<Point> origin);
    /// Whether the batch samples the picture in the slot with no mipmaps (see Levels::LEVEL_ZERO_FROM).
    bool isSampledAtLevelZero(const Batch& batch, std::size_t slot);
    /// A software renderer compiles a batch's code anew for each combination of kinds of pictures in its slots (their
    /// format, whether each side is a power of two, how they are sampled), tens of milliseconds each, the first time
    /// it meets one, unless its cache on disk has it. A board's batches take their atlases in the order the figures
    /// come, so that the same few kinds made new combinations all through play; put in an order by kind, they make
    /// fewer.
    void orderSlots(DrawList& list);
    /// A software renderer compiles the code of each new kind of drawing when it first meets it, some milliseconds
    /// each. Clearing around a backdrop and a blended figure without pictures may first be needed as one screen gives
    /// way to another under the clouds, the dearest frame of all already; so the first frame does both once, with
    /// nothing to show for it.
    void warmUp(Color clearColor);
    /// The whole pixels of the list, from its top, that its first batch is sure to overwrite, whatever was there: one
    /// unblended upright quad. Empty otherwise.
    Rectangle overwrittenFirst(const DrawList& list);
    /// Lets go of one texture whose picture is gone, a frame. A screen that gives way to another leaves several
    /// large ones at once, and giving their memory back to the system costs milliseconds each; all in one frame, it
    /// also slowed the clear and the drawing that came after it, which wrote into memory fresh from the system.
    void dropUnusedCopies();
    /// Uploads at once what is left to restore, for want of a decoding thread.
    void restoreAtOnce();
    /// Hands what is left to restore to the decoding thread, once, when it was not drawing as the context was renewed
    /// (a context lost in the background, or in the poll that brings the game back).
    void queueRestoring();

    DrawList _frame;
    /// Samples level 0 alone, for a picture that a batch shows at Levels::LEVEL_ZERO_FROM or larger.
    unsigned _levelZeroSampler = 0;
    Rectangle _viewport;
    std::map<Weak<Surface>, Copy, std::owner_less<>> _copies;
    std::map<Shader::Features, Shader> _shaders;
    std::optional<Staged> _staged;
    std::vector<Weak<Surface>> _restoring;
    bool _isRestoringQueued = true;
    double _pixelsPerUnit = 0; // Of the window, in the latest draw().
    Work _work;
    int _synchronousDecodes = 0;
    long _frames = 0;
    int _drawnInto = 0;         // Textures being drawn into, one within another.
    int _heldChanges = 0;       // Copies that changed their size.
    bool _isCatchingUp = false; // Within uploadAllQueued().
    bool _isWarm = false;       // See warmUp().
};

} // namespace lumbrook
