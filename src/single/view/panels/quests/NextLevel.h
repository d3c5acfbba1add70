#pragma once

namespace lumbrook {

/// Opens the start panel of the player's next level, when there is a life for it and no start panel is open. The
/// pop-ups that wait for the map are dropped, since the player goes on playing.
void openNextLevel();

} // namespace lumbrook
