#pragma once

namespace lumbrook {

/// Starts the alert that tells the end of a timed feature.
struct QuestOverData {
    int questType = 0; // One of GameModel's.
    bool timeUp = false;
};

} // namespace lumbrook
