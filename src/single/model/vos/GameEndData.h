#pragma once

#include <string>

namespace lumbrook {

/// How an attempt ended, for the panels that follow it.
struct GameEndData {
    int levelNo = 0;
    int score = 0; // 0 unless it was won.
    int stars = 0;
    int prize = 0;      // Coins for the newly won stars.
    std::string ending; // One of GameModel's endings.
    bool isHighScore = false;
    bool tasksDone = false;
    bool scoreDone = false; // The score had reached the first star, won or not.
    bool isQuest = false;
    int questType = 0;
};

} // namespace lumbrook
