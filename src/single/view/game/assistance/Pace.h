#pragma once

namespace lumbrook {

/// Compares the matches that the board still needs with the shots that are left, each as a share of what the attempt
/// started with.
class Pace {
public:
    /// A lag of more points than this calls for colour advice.
    static constexpr int RIG_ERROR_MARGIN = 7;

    Pace() = default;
    Pace(int initialMatchesLeft, int initialMoves, bool isCageLevel);

    int matchesLeft = 0;
    int movesLeft = 0;

    int matchesLeftPercent() const;
    int movesLeftPercent() const;
    /// In points; negative when the player is behind.
    int lead() const { return movesLeftPercent() - matchesLeftPercent(); }

    bool isUserAhead() const;
    /// Whether the player is far enough off the pace, either way, for the assistance to take notice.
    bool isRigActive() const;
    /// Whether a few more shots would be enough.
    bool isClose() const;
    /// How many matches have to go for their share to drop by some points.
    int matchesToRemove(int points) const;

private:
    int _initialMatchesLeft = 0;
    int _initialMoves = 0;
    bool _isCageLevel = false;
    int _cageDiff = 0; // A cage level may start with more matches than shots, since not all need clearing.
};

} // namespace lumbrook
