#include "core/managers/AssetsManager.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Preloader.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Surface.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <unistd.h>

namespace lumbrook::drive {

namespace {

using std::chrono::steady_clock;

// Taken before main(), so launch times count nearly all of the start.
const steady_clock::time_point PROCESS_START = steady_clock::now();

constexpr int FLOOR_SPRITES = 200;
// The finale's weighing goes on this long after the level ends, over the saving of the result.
constexpr int AFTER_END_FRAMES = 2 * FRAMES_PER_SECOND;
constexpr int MAX_FRAMES_TO_FINALE = 60 * FRAMES_PER_SECOND;
constexpr int FLOOR_SPRITE_PIXELS = 64;
// The bare floor's sprites, in stage units: a bubble's size.
constexpr double BARE_SPRITE_UNITS = 68;

/// While it lives, pictures are readied ahead as for a window that draws every frame, or not at all; then as before.
struct EveryFrameDrawn {
    explicit EveryFrameDrawn(bool isDrawn) : _wasDrawn(Preloader::shared().isDrawing()) {
        Preloader::shared().setDrawing(isDrawn);
    }
    EveryFrameDrawn(const EveryFrameDrawn&) = delete;
    EveryFrameDrawn& operator=(const EveryFrameDrawn&) = delete;
    ~EveryFrameDrawn() { Preloader::shared().setDrawing(_wasDrawn); }

private:
    bool _wasDrawn;
};

double millisSince(steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

/// The CPU time of every thread of the process, the renderer's workers too.
double cpuMillis() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return std::round(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e5) / 10;
}

/// The most that was ever resident, from the kernel's "VmHWM:  123456 kB" line.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return std::round(kilobytes * 1024 / 1e5) / 10;
        }
    return 0;
}

/// An opaque backdrop the size of the stage and a round sprite with soft edges, made here so that the floor
/// depends on no art.
Bitmap floorBitmap(int width, int height, bool isRound) {
    Bitmap bitmap{{width, height}, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5) / width * 2 - 1;
            const double dy = (y + 0.5) / height * 2 - 1;
            const double alpha = isRound ? std::clamp((1 - std::hypot(dx, dy)) * 8, 0.0, 1.0) : 1;
            std::uint8_t* pixel = &bitmap.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            pixel[0] = static_cast<std::uint8_t>((40 + 150 * x / width) * alpha);
            pixel[1] = static_cast<std::uint8_t>((90 + 120 * y / height) * alpha);
            pixel[2] = static_cast<std::uint8_t>(200 * alpha);
            pixel[3] = static_cast<std::uint8_t>(255 * alpha);
        }
    return bitmap;
}

Value summary(std::vector<double> millis) {
    std::ranges::sort(millis);
    const auto at = [&](double share) {
        return std::round(millis[std::lround(share * static_cast<double>(millis.size() - 1))] * 1000) / 1000;
    };
    return Value::object({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

/// What a drawn frame did beside its drawing and how much it drew, in screens of the window's pixels.
Value workOf(const Renderer::Work& work, double updateMillis) {
    const double screen = std::max(1.0, static_cast<double>(work.window.width) * work.window.height);
    const auto screens = [&](double pixels) { return std::round(pixels / screen * 100) / 100; };
    return Value::object({{"updateMs", std::round(updateMillis * 1000) / 1000},
                          {"drawCalls", work.drawCalls},
                          {"screens", screens(work.pixels)},
                          {"blendedScreens", screens(work.blended)},
                          {"uploads", work.uploads},
                          {"bands", work.bands},
                          {"rooms", work.rooms},
                          {"newPrograms", work.newPrograms},
                          {"dropped", work.dropped},
                          {"paintMs", std::round(work.paintMs * 1000) / 1000},
                          {"readyMs", std::round(work.readyMs * 1000) / 1000},
                          {"issueMs", std::round(work.issueMs * 1000) / 1000},
                          {"afterMs", std::round(work.afterMs * 1000) / 1000}});
}

/// The weighed frames that took longest, slowest first, by their number from the first weighed one, each with what
/// else is known of it.
Value slowest(const std::vector<double>& millis, const std::vector<double>& cpuMillis,
              const std::function<Value(std::size_t)>& describe = nullptr) {
    constexpr std::size_t SLOWEST = 5;
    std::vector<std::size_t> frames(millis.size());
    std::iota(frames.begin(), frames.end(), 0);
    const std::size_t count = std::min(SLOWEST, frames.size());
    std::partial_sort(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(count), frames.end(),
                      [&](std::size_t one, std::size_t other) { return millis[one] > millis[other]; });
    Value list = Value::list();
    for (std::size_t i = 0; i < count; ++i) {
        Value frame = Value::object({{"frame", frames[i]},
                                     {"ms", std::round(millis[frames[i]] * 1000) / 1000},
                                     {"cpuMs", std::round(cpuMillis[frames[i]] * 1000) / 1000}});
        if (describe) {
            const Value details = describe(frames[i]);
            for (const auto& [key, value] : details.members())
                frame.set(key, value);
        }
        list.push(std::move(frame));
    }
    return list;
}

const Command PICTURE("picture", [](Driver& driver, Arguments& arguments) {
    const std::string file = arguments.word();
    const Renderer& renderer = driver.draw();
    renderer.readPixels().savePng(file);
    return Value::object({{"file", file}, {"drawCalls", renderer.drawCalls()}});
});

// The rows of the window, at its top and at its foot, where nothing covers the stage's own colour: a backdrop that
// falls short of a tall or a wide screen.
const StateKey BARE("bare", [](Driver& driver) {
    const Bitmap frame = driver.draw().readPixels();
    const std::uint32_t ground = 0xff000000U | driver.stage().color;
    const auto isBare = [&](int y) {
        for (int x = 0; x < frame.size.width; ++x)
            if (frame.pixelAt(x, y) != ground)
                return false;
        return true;
    };
    int rows = 0;
    for (int y = 0; y < frame.size.height && isBare(y); ++y)
        ++rows;
    for (int y = frame.size.height - 1; y >= rows && isBare(y); --y)
        ++rows;
    return Value(rows);
});

// `bench FRAMES undrawn` only steps the game, to show how fast it runs when nothing is drawn.
const Command BENCH("bench", [](Driver& driver, Arguments& arguments) {
    const std::size_t frames = arguments.count();
    if (frames == 0)
        fail("a benchmark needs at least one frame");
    const std::string manner = arguments.remaining() > 0 ? arguments.word() : "drawn";
    if (manner != "drawn" && manner != "undrawn")
        fail("a benchmark is \"drawn\" or \"undrawn\"");
    const bool isDrawn = manner == "drawn";
    // `bench FRAMES drawn finale` plays on to the level's finale and weighs only its frames; `bench FRAMES drawn start`
    // presses Play on the level start panel that is open and weighs the frames from there.
    const std::string part = arguments.remaining() > 0 ? arguments.word() : "";
    if (!part.empty() && part != "finale" && part != "start")
        fail("a benchmark weighs a level's \"finale\" or its \"start\"");
    const bool isFinaleOnly = part == "finale";
    const bool isStart = part == "start";
    bool isWeighing = !isFinaleOnly;
    int framesToEnd = -1;
    int framesToFinale = MAX_FRAMES_TO_FINALE;
    const auto listener = make<Object>();
    Context::dispatcher().on(GameEvent::GRAND_FINALE, listener.get(), [&] { isWeighing = true; });
    Context::dispatcher().on(GameEvent::END_GAME, listener.get(), [&] { framesToEnd = AFTER_END_FRAMES; });
    // A player's window has been drawing all along, so what is on the stage now is already uploaded, and so is what
    // was loaded for it.
    if (isDrawn) {
        Renderer& renderer = driver.draw();
        renderer.uploadAllQueued();
        renderer.finish();
    }
    const EveryFrameDrawn drawing(isDrawn);

    std::vector<double> updateMillis;
    std::vector<double> frameMillis;
    std::vector<double> cpuFrameMillis;
    std::vector<Renderer::Work> frameWork;
    int drawCalls = 0;
    driver.aroundStep = [&](const std::function<void()>& step) {
        const auto start = steady_clock::now();
        const double cpuStart = cpuMillis();
        step();
        if (framesToEnd > 0)
            --framesToEnd;
        if (!isWeighing) {
            if (--framesToFinale == 0)
                fail("no finale within {} frames", MAX_FRAMES_TO_FINALE);
            // Finished as a window's frame would be, so that none of its work is left over for the weighed ones.
            if (isDrawn)
                driver.draw().finish();
            return;
        }
        updateMillis.push_back(millisSince(start));
        if (!isDrawn) {
            cpuFrameMillis.push_back(cpuMillis() - cpuStart);
            return;
        }
        const Renderer& renderer = driver.draw();
        renderer.finish();
        frameMillis.push_back(millisSince(start));
        cpuFrameMillis.push_back(cpuMillis() - cpuStart);
        frameWork.push_back(renderer.work());
        drawCalls = std::max(drawCalls, renderer.drawCalls());
    };
    if (isStart)
        driver.tap("playButton");
    while (updateMillis.size() < frames && !(isFinaleOnly && framesToEnd == 0)) {
        for (const auto& [name, activity] : BenchActivity::all())
            activity(driver);
        driver.step();
    }
    driver.aroundStep = nullptr;
    if (updateMillis.empty())
        fail("the level ended without a finale");

    const double updateSeconds = std::accumulate(updateMillis.begin(), updateMillis.end(), 0.0) / 1000;
    Value result = Value::object(
        {{"frames", updateMillis.size()},
         {"updateMs", summary(updateMillis)},
         {"updatesPerSecond", std::lround(static_cast<double>(updateMillis.size()) / updateSeconds)},
         {"cpuMs", summary(cpuFrameMillis)},
         {"cpuMsTotal", std::lround(std::accumulate(cpuFrameMillis.begin(), cpuFrameMillis.end(), 0.0))}});
    if (isDrawn) {
        result.set("frameMs", summary(frameMillis));
        result.set("drawCalls", drawCalls);
        result.set("slowest", slowest(frameMillis, cpuFrameMillis, [&](std::size_t frame) {
                       return workOf(frameWork[frame], updateMillis[frame]);
                   }));
    } else {
        result.set("slowest", slowest(updateMillis, cpuFrameMillis));
    }
    return result;
});

// `window on` draws every step from then on and readies pictures ahead, as a window in front does; `window off` ends
// it.
const Command WINDOW("window", [](Driver& driver, Arguments& arguments) {
    const std::string state = arguments.word();
    if (state != "on" && state != "off")
        fail("a window is \"on\" or \"off\"");
    driver.setWindowed(state == "on");
    return Value();
});

// The floor that the game's frames are weighed against: the stage's own content hidden, a bare backdrop and
// FLOOR_SPRITES round sprites drifting over it, drawn without stepping the game.
const Command BENCH_FLOOR("benchFloor", [](Driver& driver, Arguments& arguments) {
    const std::size_t frames = arguments.count();
    if (frames == 0)
        fail("a benchmark needs at least one frame");
    Stage& stage = driver.stage();
    std::vector<Ref<DisplayObject>> shown;
    for (const auto& child : stage.children())
        if (child && child->visible) {
            child->visible = false;
            shown.push_back(child);
        }
    const auto width = static_cast<int>(stage.stageWidth());
    const auto height = static_cast<int>(stage.stageHeight());
    const auto floor = stage.addChild(make<Sprite>());
    floor->addChild(make<Image>(Texture::fromBitmap(floorBitmap(width, height, false))))->readjustSize();
    const Ref<Texture> ball = Texture::fromBitmap(floorBitmap(FLOOR_SPRITE_PIXELS, FLOOR_SPRITE_PIXELS, true));
    std::vector<Ref<Image>> sprites;
    for (int i = 0; i < FLOOR_SPRITES; ++i) {
        sprites.push_back(floor->addChild(make<Image>(ball)));
        sprites.back()->readjustSize();
    }
    driver.draw().finish();

    std::vector<double> frameMillis;
    std::vector<double> cpuFrameMillis;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto start = steady_clock::now();
        const double cpuStart = cpuMillis();
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const double turn = static_cast<double>(frame + i * 37) / 97;
            sprites[i]->x = (std::sin(turn + i) * 0.5 + 0.5) * (width - FLOOR_SPRITE_PIXELS);
            sprites[i]->y = (std::cos(turn * 0.7 + i * 3) * 0.5 + 0.5) * (height - FLOOR_SPRITE_PIXELS);
        }
        driver.draw().finish();
        frameMillis.push_back(millisSince(start));
        cpuFrameMillis.push_back(cpuMillis() - cpuStart);
    }
    const int drawCalls = driver.draw().drawCalls();
    stage.removeChild(floor);
    for (const auto& child : shown)
        child->visible = true;
    return Value::object({{"frames", frames},
                          {"frameMs", summary(frameMillis)},
                          {"cpuMs", summary(cpuFrameMillis)},
                          {"drawCalls", drawCalls}});
});

/// The least that a frame of a backdrop and 200 sprites can cost on this context: plain GL ES 3 of its own, one opaque
/// quad and then every sprite in one blended draw call, each a texture sample and nothing else. It leaves the state
/// that the renderer relies on as it found it.
class BareFloor {
public:
    BareFloor(PixelSize target, int spritePixels)
        : _target(target), _spritePixels(spritePixels), _program(compile()),
          _backdrop(texture(floorBitmap(target.width, target.height, false))),
          _ball(texture(floorBitmap(FLOOR_SPRITE_PIXELS, FLOOR_SPRITE_PIXELS, true))) {
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_buffer);
    }
    BareFloor(const BareFloor&) = delete;
    BareFloor& operator=(const BareFloor&) = delete;
    ~BareFloor() {
        glDeleteBuffers(1, &_buffer);
        glDeleteVertexArrays(1, &_vertexArray);
        const std::array textures{_backdrop, _ball};
        glDeleteTextures(textures.size(), textures.data());
        glDeleteProgram(_program);
    }

    /// One frame, the sprites placed for its number as the game's own floor places them.
    void draw(std::size_t frame) {
        const Saved saved;
        std::vector<float> vertices;
        addQuad(vertices, 0, 0, _target.width, _target.height);
        for (std::size_t i = 0; i < FLOOR_SPRITES; ++i) {
            const double turn = static_cast<double>(frame + i * 37) / 97;
            addQuad(vertices, (std::sin(turn + i) * 0.5 + 0.5) * (_target.width - _spritePixels),
                    (std::cos(turn * 0.7 + i * 3) * 0.5 + 0.5) * (_target.height - _spritePixels), _spritePixels,
                    _spritePixels);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _target.width, _target.height);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glUseProgram(_program);
        glUniform2f(glGetUniformLocation(_program, "scale"), 2.0f / _target.width, -2.0f / _target.height);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
        constexpr GLsizei STRIDE = 4 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, STRIDE, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(2 * sizeof(float)));
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, _backdrop);
        glDrawArrays(GL_TRIANGLES, 0, VERTICES_A_QUAD);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, _ball);
        glDrawArrays(GL_TRIANGLES, VERTICES_A_QUAD, FLOOR_SPRITES * VERTICES_A_QUAD);
    }

private:
    static constexpr GLsizei VERTICES_A_QUAD = 6;

    /// What the renderer set and expects to find again.
    struct Saved {
        std::array<GLint, 7> values{};
        Saved() {
            const std::array names{GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING, GL_ARRAY_BUFFER_BINDING,
                                   GL_ACTIVE_TEXTURE,  GL_TEXTURE_BINDING_2D,   GL_BLEND,
                                   GL_SCISSOR_TEST};
            for (std::size_t i = 0; i < names.size(); ++i)
                glGetIntegerv(names[i], &values[i]);
        }
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;
        ~Saved() {
            glUseProgram(values[0]);
            glBindVertexArray(values[1]);
            glBindBuffer(GL_ARRAY_BUFFER, values[2]);
            glActiveTexture(values[3]);
            glBindTexture(GL_TEXTURE_2D, values[4]);
            values[5] ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            values[6] ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
        }
    };

    static void addQuad(std::vector<float>& vertices, double x, double y, double width, double height) {
        const auto corner = [&](double u, double v) {
            for (const double value : {x + u * width, y + v * height, u, v})
                vertices.push_back(static_cast<float>(value));
        };
        for (const auto& [u, v] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}})
            corner(u, v);
    }

    static GLuint compile() {
        constexpr const char* VERTEX = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexCoordinates;
uniform vec2 scale;
out vec2 coordinates;
void main() {
    gl_Position = vec4(position * scale + vec2(-1.0, 1.0), 0.0, 1.0);
    coordinates = vertexCoordinates;
})";
        constexpr const char* FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 coordinates;
out vec4 result;
void main() {
    result = texture(picture, coordinates);
})";
        const GLuint program = glCreateProgram();
        for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, VERTEX}, {GL_FRAGMENT_SHADER, FRAGMENT}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        GLint isLinked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
        if (!isLinked)
            fail("the graphics driver rejects the bare floor's shader");
        return program;
    }

    static GLuint texture(const Bitmap& bitmap) {
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.width, bitmap.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        glBindTexture(GL_TEXTURE_2D, bound);
        return name;
    }

    PixelSize _target;
    int _spritePixels;
    GLuint _program;
    GLuint _backdrop;
    GLuint _ball;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
};

// The bare floor under the game's own: what plain GL pays on this context for the picture of `benchFloor`, drawn with
// none of the game's renderer, so that a frame's cost can be weighed against the least it could be.
const Command BENCH_BARE_FLOOR("benchBareFloor", [](Driver& driver, Arguments& arguments) {
    const std::size_t frames = arguments.count();
    if (frames == 0)
        fail("a benchmark needs at least one frame");
    driver.draw().finish();
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const PixelSize target{viewport[2], viewport[3]};
    const auto spritePixels =
        static_cast<int>(std::lround(BARE_SPRITE_UNITS * target.width / driver.stage().stageWidth()));
    BareFloor floor(target, spritePixels);
    floor.draw(0);
    glFinish();

    std::vector<double> frameMillis;
    std::vector<double> cpuFrameMillis;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto start = steady_clock::now();
        const double cpuStart = cpuMillis();
        floor.draw(frame);
        glFinish();
        frameMillis.push_back(millisSince(start));
        cpuFrameMillis.push_back(cpuMillis() - cpuStart);
    }
    return Value::object({{"frames", frames},
                          {"bare", true},
                          {"frameMs", summary(frameMillis)},
                          {"cpuMs", summary(cpuFrameMillis)},
                          {"drawCalls", 2},
                          {"spritePixels", spritePixels}});
});

// How long since the process began, what it has used, and how many display objects, pictures and assets it holds.
const Command PROCESS("process", [](Driver&, Arguments&) {
    return Value::object({{"sinceStartMs", std::round(millisSince(PROCESS_START) * 10) / 10},
                          {"cpuMs", std::lround(cpuMillis())},
                          {"residentMb", residentMegabytes()},
                          {"peakMb", peakMegabytes()},
                          {"frame", runtime().clock().frame()},
                          {"objects", DisplayObject::liveCount()},
                          {"pictures", Surface::liveCount<Surface::Encoded>() + Surface::liveCount<Bitmap>()},
                          {"assets", Context::assetsManager().heldAssets().size()}});
});

// Steps the game without touching or drawing it, as the loop does while the game is in the background, and tells
// how much of one core that takes.
const Command BENCH_IDLE("benchIdle", [](Driver& driver, Arguments& arguments) {
    const int frames = arguments.count();
    if (frames == 0)
        fail("a benchmark needs at least one frame");
    const double cpuStart = cpuMillis();
    driver.step(frames);
    const double cpu = cpuMillis() - cpuStart;
    const double gameMillis = 1000.0 * frames / FRAMES_PER_SECOND;
    return Value::object({{"frames", frames},
                          {"cpuMsTotal", std::round(cpu * 10) / 10},
                          {"corePercent", std::round(cpu / gameMillis * 10000) / 100}});
});

} // namespace

} // namespace lumbrook::drive
