#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

struct LevelVO;

/// How much help an attempt gets. Each kind includes the ones before it.
enum class Help {
    None,
    Rigged, // Steps in when the player falls behind.
    Easy,   // Helps from the first shot on.
};

/// How a player has fared on a level so far.
struct AttemptHistory {
    int failures = 0;
    int closeFailures = 0;
    int sessionAttempts = 0; // This one included.
    double secondsSinceFirst = 0;
    double secondsSinceLast = 0;
};

/// The configuration's rules for a range of levels, or of a quest's steps. A range is {low, high}, both included.
struct RigSegment {
    struct EasyChance {
        std::vector<double> range;
        double easyModeChance = 0;
        RECORD_FIELDS(range, easyModeChance)
    };
    struct EasyMode {
        std::optional<double> hoursAfterLastAttempt;
        std::optional<double> hoursAfterFirstAttempt;
        std::optional<double> closeAttempts;
        std::optional<double> failedAttempts;
        std::optional<double> failedAttempts2;
        std::vector<EasyChance> attempts; // By the attempts of this session.
        RECORD_FIELDS(hoursAfterLastAttempt, hoursAfterFirstAttempt, closeAttempts, failedAttempts, failedAttempts2,
                      attempts)
    };
    struct RigChance {
        std::vector<double> range;
        std::vector<double> closeChance;
        double rigChance = 0;
        RECORD_FIELDS(range, closeChance, rigChance)
    };

    std::vector<double> levelsRange;
    EasyMode easyMode;
    std::vector<RigChance> attempts; // By the number of the attempt and the share of close failures.
    RECORD_FIELDS(levelsRange, easyMode, attempts)
};

/// The help that an attempt was given, and why.
struct AttemptMode {
    Help help = Help::None;
    std::string_view reason = "unrigged"; // For the developer's overlay.
    bool isStuck = false;                 // The conditions for easy mode held, whatever was drawn.
    AttemptHistory history;

    /// Decides for the attempt that is starting, and notes its time in the player's record.
    /// `isForcedEasy` is the verdict of the helper-mode service.
    static AttemptMode choose(const LevelVO& level, bool isForcedEasy);
    /// The rules for a level that has not been won. `codes` is the level's own list: "r", "nr" or "e" by failures.
    static AttemptMode draw(const RigSegment& segment, std::string_view codes, const AttemptHistory& history);
    /// A replay of a level already won, by the CONFIG's two chances in percent.
    static AttemptMode drawForReplay(const Value& config);
};

} // namespace lumbrook
