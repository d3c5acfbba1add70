#pragma once

namespace lumbrook {

/// What the map and the treasure screens are shown with. 0 stands for no level.
struct MapShowData {
    int centerOnLevel = 0;
    int showLevelWon = 0; // A level that has just been won for the first time.
};

} // namespace lumbrook
