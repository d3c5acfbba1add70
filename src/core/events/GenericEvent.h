#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The base of the game's events. An event's data is given as its typed fields when it is sent, so a key that its
/// struct does not declare cannot travel with it:
///
///     dispatcher.dispatch(ScreenEvent::CHANGE_SCREEN, {.screenName = "mapScreen", .initObj = start});
using GenericEvent = Event;

} // namespace lumbrook
