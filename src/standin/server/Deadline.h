#pragma once

#include "platform/data/Record.h"

#include <algorithm>
#include <limits>

namespace lumbrook::standin {

/// The moment at which something ends. The server stores these, and tells the game the seconds left.
/// All times are milliseconds since the Unix epoch; a deadline that was never set is long over.
struct Deadline {
    std::int64_t at = 0;
    RECORD_FIELDS(at)

    static Deadline after(std::int64_t now, std::int64_t seconds) { return {now + seconds * 1000}; }

    bool isOver(std::int64_t now) const { return at <= now; }
    /// Rounded up, so that it is 0 only once it is over.
    int secondsLeft(std::int64_t now) const {
        return static_cast<int>(std::clamp<std::int64_t>((at - now + 999) / 1000, 0, std::numeric_limits<int>::max()));
    }
    /// Adds time to what is left, if any.
    void extend(std::int64_t now, std::int64_t seconds) { *this = after(std::max(at, now), seconds); }
};

} // namespace lumbrook::standin
