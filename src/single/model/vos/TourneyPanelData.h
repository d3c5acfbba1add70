#pragma once

namespace lumbrook {

/// Opens the tournament's leaderboard at the end of a run. Without it the panel shows the standings only.
struct TourneyPanelData {
    bool won = false; // On a winning place: the reward follows.
    bool lost = false;
};

} // namespace lumbrook
