#include "platform/display/window/RealTimeLoop.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Preloader.h"
#include "platform/display/window/Window.h"
#include "platform/runtime/Runtime.h"

#include <chrono>
#include <thread>

namespace lumbrook {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr auto STEP = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
constexpr int MAX_STEPS_PER_PICTURE = 6;
/// A game in the background draws nothing and wakes this seldom, unless the player or the system has something
/// for it; the steps it missed meanwhile are made up, up to MAX_STEPS_PER_PICTURE, and the clock jumps the rest.
constexpr milliseconds BACKGROUND_WAKE(250);
/// Less than this is the loop's own unevenness; more is a changed date, or a computer that has slept.
constexpr std::int64_t MAX_DRIFT_MILLIS = 1000;

/// Runs the steps that are due and returns when the next one is.
steady_clock::time_point stepFrom(steady_clock::time_point due) {
    // A second step needs a whole step's delay, so that jitter around the monitor's refresh causes no stutter.
    const auto now = steady_clock::now();
    int steps = 0;
    do {
        runtime().step();
        due += STEP;
    } while (now - due >= STEP && ++steps < MAX_STEPS_PER_PICTURE);

    if (now - due >= STEP) {
        const auto lost = std::chrono::floor<milliseconds>(now - due);
        runtime().clock().skip(lost.count());
        due += lost;
    }
    return due;
}

void followSystemDate(Clock& clock) {
    if (const std::int64_t now = systemWallMillis(); std::abs(now - clock.wallMillis()) > MAX_DRIFT_MILLIS)
        clock.setWallMillis(now);
}

} // namespace

std::int64_t systemWallMillis() {
    return std::chrono::floor<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void runInRealTime(Window& window) {
    const Stage& stage = currentStage();
    for (auto due = steady_clock::now(); !stage.isExitRequested();) {
        if (stage.isActive())
            std::this_thread::sleep_until(due);
        else
            window.awaitInput(BACKGROUND_WAKE);
        window.pollInput();
        // Pictures are readied ahead only for a window that shows them soon.
        Preloader::shared().setDrawing(stage.isActive());
        due = stepFrom(due);
        followSystemDate(runtime().clock());
        if (stage.isActive()) {
            window.draw();
            window.present();
        }
    }
}

} // namespace lumbrook
