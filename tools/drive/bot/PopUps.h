#pragma once

namespace lumbrook::drive {

class Driver;

/// Takes one step towards being rid of the pop-up on top: does what a tutorial shows, and declines anything else. It
/// waits a little when nothing can be touched yet.
void answerPopUp(Driver& driver);

} // namespace lumbrook::drive
