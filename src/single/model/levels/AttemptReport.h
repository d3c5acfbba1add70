#pragma once

#include "single/model/vos/GameEndData.h"

/// What the rest of the game hears of an attempt at a level: the player's records and lives, the quests, the
/// statistics and the pop-ups that follow it.
namespace lumbrook::AttemptReport {

/// Takes the life and counts the attempt in its quest or chest. `questType` is 0 for a level of the map.
void begin(int levelNo, bool isQuest, int questType);
/// Sends the statistics of the start, once the board is built.
void announceStart(int levelNo);
/// Saves the result, then plays the ending and leaves the game screen. `fuuu` tells a close call.
void finish(const GameEndData& result, bool fuuu);

} // namespace lumbrook::AttemptReport
