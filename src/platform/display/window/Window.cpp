#include "platform/display/window/Window.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace lumbrook {

namespace {

/// Leaves room for the title bar.
constexpr double DISPLAY_SHARE = 0.92;
constexpr int MIN_WINDOW_SIDE = 160;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_MENU, Key::Menu}, {SDLK_RETURN, Key::Enter},
    {SDLK_SPACE, Key::Space}, {SDLK_LEFT, Key::Left},    {SDLK_f, Key::F},       {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},
};

Key keyOf(SDL_Keycode code) {
    const auto found = std::ranges::find(KEYS, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(KEYS) ? Key::Other : found->second;
}

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

/// The largest rectangle of the given proportions in the middle of an area, in whole pixels.
Rectangle fitted(Point proportions, int width, int height) {
    const Point size = proportions * std::min(width / proportions.x, height / proportions.y);
    const Point whole{std::round(size.x), std::round(size.y)};
    return {std::floor((width - whole.x) / 2), std::floor((height - whole.y) / 2), whole.x, whole.y};
}

SDL_Window* openWindow(Point size, Window::Kind kind, const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Window::Kind::Desktop) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (SDL_Rect display{}; SDL_GetDisplayUsableBounds(0, &display) == 0)
            size = fitted(size, display.w, display.h).size() * DISPLAY_SHARE;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window)
        fail("Cannot open a window");
    if (kind == Window::Kind::Desktop)
        SDL_SetWindowMinimumSize(window, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
    return window;
}

} // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a display without a usable driver ends the process with an X error of its own; through EGL it
    // gives a reason. Mesa's own account of the drivers it tried stays out of the way of that one line.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Nobody would hear the request to quit that they send.
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("Cannot use the display");

    // Left to choose, SDL falls back on a window that nobody can see or close.
    const bool isUnseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (isUnseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Stage& stage, Kind kind, const std::string& title)
    : _stage(stage), _video(kind), _window(openWindow(stage.deviceSize(), kind, title), SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext),
      _handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {
    renewContext();
}

Window::~Window() = default;

void Window::renewContext() {
    Renderer::Handover handover;
    if (_renderer) {
        handover = _renderer->handOver();
        _isRestoring = true; // Still, if the context was lost again before all had come back.
    }
    _renderer.reset(); // It belongs to the old context.
    _context.reset();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        fail("Cannot start OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    _renderer = std::make_unique<Renderer>();
    _renderer->restore(std::move(handover));
}

void Window::draw() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    _renderer->draw(_stage, fitted(_stage.deviceSize(), width, height));
    if (_isRestoring && !_renderer->isRestoring()) {
        _isRestoring = false;
        runtime().guard([&] { _stage.dispatch(Stage::TEXTURES_RESTORED); });
    }
}

void Window::present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::pollInput() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        runtime().guard([&] { handle(event); });
    updateCursor();
    updateDisplayState();
}

void Window::updateDisplayState() {
    if (_stage.displayState == _displayState)
        return;
    _displayState = _stage.displayState;
    const bool isFull = _displayState == Stage::FULL_SCREEN;
    if (SDL_SetWindowFullscreen(_window.get(), isFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        logWarning("The window could not change to {}: {}", _displayState, SDL_GetError());
}

void Window::awaitInput(std::chrono::milliseconds longest) {
    // Without an event to fill in, the next one stays in the queue for pollInput().
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        _stage.touch(event.motion.state & SDL_BUTTON_LMASK ? TouchPhase::Moved : TouchPhase::Hover,
                     toStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        _stage.dispatch(MouseEvent::WHEEL, {.delta = event.wheel.y});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            _stage.touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                         toStage(event.button.x, event.button.y));
        else if (event.button.button == SDL_BUTTON_RIGHT && event.type == SDL_MOUSEBUTTONDOWN)
            _stage.dispatch(MouseEvent::RIGHT_CLICK);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat)
            _stage.dispatch(event.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
                            {.key = keyOf(event.key.keysym.sym), .ctrlKey = (event.key.keysym.mod & KMOD_CTRL) != 0});
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_RENDER_DEVICE_RESET:
        renewContext();
        break;
    case SDL_QUIT:
        _stage.requestExit();
        break;
    }
}

void Window::handleWindowEvent(int change) {
    if (change == SDL_WINDOWEVENT_LEAVE)
        _stage.endHover();
    else
        _stage.setActive(!(SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED));
}

void Window::updateCursor() {
    SDL_Cursor* const wanted = _stage.wantsHandCursor() ? _handCursor.get() : SDL_GetDefaultCursor();
    if (wanted && wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
    SDL_ShowCursor(_stage.isPointerVisible ? SDL_ENABLE : SDL_DISABLE);
}

Point Window::toStage(int windowX, int windowY) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const Rectangle screen = fitted(_stage.deviceSize(), width, height);
    return {(windowX - screen.x) * _stage.stageWidth() / screen.width,
            (windowY - screen.y) * _stage.stageHeight() / screen.height};
}

} // namespace lumbrook

#ifdef __SANITIZE_ADDRESS__
// Mesa never frees some tables of its own. The leak checker can only tell them from ours while Mesa is still loaded.
extern "C" int dlclose(void*) {
    return 0;
}

// Fontconfig, which the baker's labels use, keeps its configuration where the leak checker cannot follow either. This
// is the only list of suppressions, since every program links this file.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libfontconfig\n";
}

// The address checker's record of the libraries' dynamic thread-local blocks goes stale here, and the leak checker
// then crashes as it reads one at exit ("Tracer caught signal 11"). Without the record those blocks are simply not
// searched for pointers, which can only add reports, never hide a leak.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
