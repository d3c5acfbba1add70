/*
 * Turns three words into network conditions, for the `net` command here and for the `--net` flag
 * at the start, so that both accept the same names and refuse others with the same message.
 */
#include "drive/commands/NetworkCommands.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "platform/services/Services.h"

namespace lumbrook::drive {

Network::Condition networkCondition(std::string_view name) {
    if (name == "up")
        return Network::Condition::Up;
    if (name == "down")
        return Network::Condition::Down;
    if (name == "lossy")
        return Network::Condition::Lossy;
    fail("the network is up, down or lossy, not \"{}\"", name);
}

namespace {

const Command NET("net", [](Driver& driver, Arguments& arguments) {
    services().network->setCondition(networkCondition(arguments.word()));
    driver.step();
    return Value();
});

} // namespace

} // namespace lumbrook::drive
