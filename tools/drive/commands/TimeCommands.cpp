/*
 * Moves the game through time and tells where it stands. Time passes by frames or by a jump of the
 * clock, and the stage can be made inactive and active again. A jump or a change of activity is
 * followed by one step, so that the game runs once with it before the command answers.
 */
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "platform/display/Stage.h"

namespace lumbrook::drive {

namespace {

// In milliseconds this is 1e13, which fits easily into 64 bits.
constexpr double MAX_SKIP_SECONDS = 1e10;

const Command FRAMES("frames", [](Driver& driver, Arguments& arguments) {
    driver.step(arguments.count());
    return Value();
});

const Command SKIP("skip", [](Driver& driver, Arguments& arguments) {
    const double seconds = arguments.number();
    if (std::abs(seconds) > MAX_SKIP_SECONDS)
        fail("that is too far to skip");
    Clock& clock = runtime().clock();
    const std::int64_t millis = std::llround(seconds * 1000);
    // Time itself cannot run backwards, but the phone's date can be set back.
    millis >= 0 ? clock.skip(millis) : clock.setWallMillis(clock.wallMillis() + millis);
    driver.step();
    return Value();
});

Value setActive(Driver& driver, bool active) {
    driver.stage().setActive(active);
    driver.step();
    return {};
}

const Command DEACTIVATE("deactivate", [](Driver& driver, Arguments&) { return setActive(driver, false); });
const Command ACTIVATE("activate", [](Driver& driver, Arguments&) { return setActive(driver, true); });

const StateKey FRAME("frame", [](Driver&) { return runtime().clock().frame(); });
// Cut to whole seconds: 1999 milliseconds read as 1.
const StateKey TIME("time", [](Driver&) { return runtime().clock().wallMillis() / 1000; });
const StateKey EXIT_REQUESTED("exitRequested", [](Driver& driver) { return driver.stage().isExitRequested(); });

} // namespace

} // namespace lumbrook::drive
