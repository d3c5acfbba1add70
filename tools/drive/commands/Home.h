#pragma once

#include "single/view/components/map/Map3.h"

namespace lumbrook::drive {

class Driver;

/// Goes to the map by taps, closing whatever is open and giving up a running level (a new player wins the first).
/// With a pop-up's id it stops once that one is open, closing whatever comes up before it, and fails when it does not
/// come.
void goHome(Driver& driver, std::string_view awaited = {});

/// The pop-ups that the way home left by the back key since the last call, for want of a button.
std::vector<std::string> takeBackedOutOf();

/// Whether a pop-up of that id is open, on top or under others.
bool isPanelOpen(std::string_view id);

/// The map on the screen, if it is up.
Ref<Map3> shownMap();

} // namespace lumbrook::drive
