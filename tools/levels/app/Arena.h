#pragma once

#include "drive/Driver.h"
#include "measure/Trial.h"

namespace lumbrook::levels {

/// The real game, started once and held at an empty game screen. Each trial is played in a copy of the process, which
/// costs far less than a start and leaves nothing behind: its outcome depends on the record and the seed alone.
class Arena {
public:
    /// `folder` is for the game's files, and goes with the arena.
    explicit Arena(const std::filesystem::path& folder);
    ~Arena();

    Outcome play(const Value& record, Trial trial);

private:
    /// Lets the game's threads end before the process is copied.
    static void readyToFork();
    void begin(const Value& record, Trial trial);
    Outcome playHere(const Value& record, Trial trial);

    std::filesystem::path _folder;
    std::optional<drive::Driver> _driver;
};

} // namespace lumbrook::levels
