#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// What the statistics of a quest level say about the quest.
struct QuestDetails {
    int event_type = 0;  // 0 daily quest, 1 treasure hunt, 2 treasure climb.
    int enter_level = 0; // The last four digits of the quest's seed.
    int event_step = 0;
    RECORD_FIELDS(event_type, enter_level, event_step)
};

} // namespace lumbrook
