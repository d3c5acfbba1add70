#pragma once

#include "core/vos/InitObj.h"
#include "drive/Registry.h"

namespace lumbrook::drive {

/// Plausible data for `show`, under the id of a screen or pop-up; "id:variant" names further cases. It may also put
/// the game into the state that its pop-up needs. An id without a sample is opened without data.
using Sample = Registered<InitObj(Driver&)>;

/// Steps until the game data is loaded, a screen is up and the clouds have gone.
void waitForScreen(Driver& driver);

} // namespace lumbrook::drive
