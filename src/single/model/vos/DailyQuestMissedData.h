#pragma once

namespace lumbrook {

/// Opens the notice of days missed in the daily quest.
struct DailyQuestMissedData {
    int missedDays = 0;
};

} // namespace lumbrook
