/*
 * Runs the application frame by frame and acts on it as a player would, with touches and keys.
 * Construction prepares the options, the network, the permission answers and perhaps a player
 * before the application starts, because it may look at them from its first moment. The actions go
 * through step, which advances the runtime, raises uncaught errors and now and then gathers texts
 * that do not fit. The clock is saved at the end, and a later run on the same folder carries on
 * from it.
 */
#include "drive/Driver.h"

#include "drive/TextFit.h"

#include "core/managers/MobileStorageManager.h"
#include "core/ui/Button.h"
#include "drive/Reach.h"
#include "drive/Registry.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/render/Preloader.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/window/Window.h"
#include "platform/services/Services.h"
#include "single/controller/SetupMap.h"
#include "standin/sandbox/SandboxHost.h"

#include <fstream>

namespace lumbrook::drive {

namespace {

constexpr const char* CLOCK_FILE = "driver-clock";
constexpr int PRESS_FRAMES = 3;
constexpr int DRAG_FRAMES = 12;
constexpr int TAP_PATIENCE_FRAMES = 5 * FRAMES_PER_SECOND;
constexpr double RESTING_SPEED = 1; // Units a frame.
constexpr int FRAMES_BETWEEN_TEXT_CHECKS = 30;

bool isFresh(const std::filesystem::path& folder) {
    return !std::filesystem::exists(folder) || std::filesystem::is_empty(folder);
}

// Without a saved clock the seed and the time stay as given. With one, the seed moves on by the
// time that has passed: from 1000 to a saved 61000 adds 60000.
LaunchOptions scripted(LaunchOptions options, const std::filesystem::path& clockFile) {
    options.isScripted = true;
    if (std::int64_t saved = 0; std::ifstream(clockFile) >> saved) {
        // A later run on the same folder must not repeat the earlier one's random numbers.
        options.runtime.seed += saved - options.runtime.wallMillis;
        // Only after the seed, which needs the old value.
        options.runtime.wallMillis = saved;
    }
    return options;
}

} // namespace

// Members are initialised in the order the class declares them, and _launch reads _clockFile, so
// _clockFile has to be declared first.
Driver::Driver(const Options& options)
    : _clockFile(options.launch.dataFolder / CLOCK_FILE), _isFresh(isFresh(options.launch.dataFolder)),
      _launch(scripted(options.launch, _clockFile)), _isFitStrict(options.isFitStrict) {
    services().network->setCondition(options.network);
    // These come up by themselves. A script that wants to see them says `sandbox TOPIC ask`.
    for (const char* topic : {"tracking", "notifications", "adConsent"})
        _launch.sandbox().preset(topic, "allow");
    // A folder that has been used before keeps the player it has.
    if (options.player && _isFresh)
        seedPlayer(*options.player);
    _launch.startApplication();
}

Driver::~Driver() {
    saveClock();
}

void Driver::seedPlayer(int levelsWon) {
    if (!_launch.server())
        fail("--player needs the built-in server");
    make<MobileStorageManager>(SetupMap::STORAGE_NAME)->setActiveUser(_launch.server()->seedGuest(levelsWon));
}

void Driver::saveClock() const {
    std::ofstream(_clockFile) << runtime().clock().wallMillis() << '\n';
}

// When aroundStep is set, it is handed the step and has to run it itself, and no frame is drawn
// here.
void Driver::step(int frames) {
    static const std::function<void()> stepRuntime = [] { runtime().step(); };
    for (int i = 0; i < frames; ++i) {
        if (aroundStep)
            aroundStep(stepRuntime);
        else {
            stepRuntime();
            // Finished as a window's frame is, by the time it is shown.
            if (_isWindowed && stage().isActive())
                draw().finish();
        }
        // Looked at after each frame, so a command fails on the frame that caused the error.
        if (!runtime().uncaughtErrors().empty())
            fail("uncaught error: {}", runtime().uncaughtErrors().front());
        // Not on each frame, because the check walks the whole display tree.
        if (runtime().clock().frame() % FRAMES_BETWEEN_TEXT_CHECKS == 0)
            noteOverflows();
    }
}

// The condition is tested before the first step, so one that already holds costs no frames. With a
// limit of 0 it is tested once.
bool Driver::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames >= maxFrames)
            return false;
        step();
    }
    return true;
}

void Driver::tap(Point position) {
    stage().touch(TouchPhase::Began, position);
    step(PRESS_FRAMES);
    stage().touch(TouchPhase::Ended, position);
    step();
}

// Waits for the target to stop moving, so that the touch does not miss it. If it is still moving
// when patience runs out, it is tapped where it was last seen.
void Driver::tap(std::string_view name) {
    std::optional<Point> point;
    const auto isAtRest = [&] {
        // Stores the new position and returns the previous one. The first look has none to compare
        // with, so at least one frame passes before a tap.
        const std::optional<Point> before = std::exchange(point, reachNamed(name));
        return before && point && distance(*before, *point) < RESTING_SPEED;
    };
    stepUntil(isAtRest, TAP_PATIENCE_FRAMES);
    if (!point)
        fail("nothing named {} can be touched; these can: {}", name, fmt::join(namesInReach(), ", "));
    tap(*point);
}

void Driver::drag(Point from, Point to) {
    stage().touch(TouchPhase::Began, from);
    step();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // The 1.0 keeps the division from being whole: frame 6 of 12 is halfway, and the last
        // frame lands on the end point.
        stage().touch(TouchPhase::Moved, from + (to - from) * (1.0 * frame / DRAG_FRAMES));
        step();
    }
    stage().touch(TouchPhase::Ended, to);
    step();
}

void Driver::back() {
    stage().dispatch(KeyboardEvent::KEY_DOWN, {.key = Key::Back});
    stage().dispatch(KeyboardEvent::KEY_UP, {.key = Key::Back});
    step();
}

void Driver::setWindowed(bool isWindowed) {
    _isWindowed = isWindowed;
    Preloader::shared().setDrawing(isWindowed);
}

Renderer& Driver::draw() {
    // Made on the first draw, so a run that never draws needs no window.
    if (!_window)
        _window = std::make_unique<Window>(stage(), Window::Kind::Offscreen);
    _window->draw();
    return _window->renderer();
}

const std::set<std::string>& Driver::overflowingTexts() {
    // Catches what has appeared since the last regular check.
    noteOverflows();
    return _overflowingTexts;
}

void Driver::noteOverflows() {
    noteOverflows(stage());
    if (_isFitStrict)
        for (std::string& misfit : _misfits.on(stage(), stage().stageWidth(), runtime().clock().frame()))
            _overflowingTexts.insert(std::move(misfit));
}

void Driver::noteOverflows(const DisplayObject& object) {
    // Hides the children too, so none of them are looked at.
    if (!object.visible)
        return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            noteOverflows(*child);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        // The texts are kept in a set, so one that stays on screen is noted once.
        if (field->overflows() || (_isFitStrict && crossesItsBox(*field)))
            _overflowingTexts.insert(field->text());
    }
}

} // namespace lumbrook::drive
