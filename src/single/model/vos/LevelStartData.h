#pragma once

namespace lumbrook {

/// Asks for a level's start panel. The lives panels pass it along, so that they can come back to it.
struct LevelStartData {
    int levelNo = 0;
    bool isQuest = false;
    int questType = 0;
};

} // namespace lumbrook
