/*
 * Compares the matches still needed with the shots left, to tell whether a player is ahead, close
 * to winning or far enough off the pace for rigging. Cage levels compare plain counts, while other
 * levels use percentages or lead().
 */
#include "single/view/game/assistance/Pace.h"

#include "platform/data/Numbers.h"

#include <algorithm>
#include <cmath>

namespace lumbrook {

namespace {

constexpr double PERCENT = 100;
constexpr int CLOSE_ALLOWANCE = 4; // Shots.
constexpr int CAGE_SPARE_SHOTS = 2;

int percentOf(int part, int whole) {
    return whole != 0 ? toInt32(1.0 * part / whole * PERCENT) : 0;
}

} // namespace

// A cage level with 20 matches and 15 shots starts 5 short, and that shortfall is allowed for
// throughout.
Pace::Pace(int initialMatchesLeft, int initialMoves, bool isCageLevel)
    : _initialMatchesLeft(initialMatchesLeft), _initialMoves(initialMoves), _isCageLevel(isCageLevel),
      _cageDiff(isCageLevel ? std::max(initialMatchesLeft - initialMoves, 0) : 0) {}

int Pace::matchesLeftPercent() const {
    return percentOf(matchesLeft, _initialMatchesLeft);
}

int Pace::movesLeftPercent() const {
    return percentOf(movesLeft, _initialMoves);
}

bool Pace::isUserAhead() const {
    return _isCageLevel ? matchesLeft <= movesLeft + _cageDiff : lead() >= 0;
}

bool Pace::isRigActive() const {
    if (!_isCageLevel)
        return std::abs(lead()) > RIG_ERROR_MARGIN;
    const int spareShots = movesLeft + _cageDiff - matchesLeft;
    // From a start of 10 matches and 14 shots, rigging is active below 0 spare shots or above 5.
    if (_cageDiff == 0)
        return spareShots < 0 || spareShots > std::abs(_initialMatchesLeft - _initialMoves) + 1;
    if (spareShots >= 0)
        return movesLeft > matchesLeft + CAGE_SPARE_SHOTS;
    return -spareShots >= std::ceil(movesLeft * (RIG_ERROR_MARGIN / PERCENT));
}

bool Pace::isClose() const {
    if (_isCageLevel)
        return matchesLeft <= movesLeft + CLOSE_ALLOWANCE + _cageDiff;
    // Without starting shots, the allowance alone has no bound.
    return _initialMoves == 0 || matchesLeftPercent() < 1.0 * (movesLeft + CLOSE_ALLOWANCE) / _initialMoves * PERCENT;
}

// With 20 of 40 matches left, 10 points lead from 50 to 40 percent, or 16 matches, so 4 go.
int Pace::matchesToRemove(int points) const {
    return matchesLeft - toInt32(_initialMatchesLeft * (matchesLeftPercent() - points) / PERCENT);
}

} // namespace lumbrook
