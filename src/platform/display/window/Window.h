#pragma once

#include "platform/display/Geometry.h"

#include <chrono>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Cursor;
struct SDL_Window;

namespace lumbrook {

class Renderer;
class Stage;

/// The phone's screen on a desktop. It shows the stage in its proportions and turns the mouse into a finger, Escape
/// into the back key and minimising into deactivation.
class Window {
public:
    enum class Kind {
        /// As large as fits the display, and resizable.
        Desktop,
        /// Exactly the device's pixels, shown nowhere: for pictures and benchmarks. Needs no display.
        Offscreen,
    };

    /// Throws when there is no display or no OpenGL ES 3.
    Window(Stage& stage, Kind kind, const std::string& title = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands the stage what the player has done since the last call.
    void pollInput();
    /// Sleeps until the player or the system does something, or at most that long.
    void awaitInput(std::chrono::milliseconds longest);
    void draw();
    /// Shows what was drawn.
    void present();
    Renderer& renderer() const { return *_renderer; }
    /// Replaces the graphics context, as when the system has taken it away. The frame after which the pictures of the
    /// old one are all back sends Stage::TEXTURES_RESTORED, once however often the context was lost meanwhile.
    void renewContext();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    void handle(const SDL_Event& event);
    void handleWindowEvent(int change);
    void updateCursor();
    void updateDisplayState();
    Point toStage(int windowX, int windowY) const;

    Stage& _stage;
    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _handCursor;
    std::unique_ptr<Renderer> _renderer;
    bool _isRestoring = false;
    std::string _displayState = "normal";
};

} // namespace lumbrook
