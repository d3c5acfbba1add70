#pragma once

namespace lumbrook {

/// The timed feature that the quest intro panel presents.
struct QuestIntroData {
    int questType = 0;
};

} // namespace lumbrook
