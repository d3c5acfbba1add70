/*
 * Hands taps, drags and the back key to the driver. The names in reach are both a command and a
 * state key, so that `until` can wait for one.
 */
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Reach.h"
#include "drive/Registry.h"

namespace lumbrook::drive {

namespace {

const Command TAP("tap", [](Driver& driver, Arguments& arguments) {
    arguments.remaining() == 1 ? driver.tap(arguments.word()) : driver.tap(arguments.point());
    return Value();
});

const Command DRAG("drag", [](Driver& driver, Arguments& arguments) {
    // Read in a statement of its own, since C++ does not fix the order in which a call's arguments
    // are evaluated.
    const Point from = arguments.point();
    driver.drag(from, arguments.point());
    return Value();
});

const Command BACK("back", [](Driver& driver, Arguments&) {
    driver.back();
    return Value();
});

const Command NAMES("names", [](Driver&, Arguments&) { return Value::object({{"names", listOf(namesInReach())}}); });
const StateKey NAMES_IN_REACH("names", [](Driver&) { return listOf(namesInReach()); });

} // namespace

} // namespace lumbrook::drive
