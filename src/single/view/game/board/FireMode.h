#pragma once

#include "platform/runtime/Object.h"

#include <vector>

namespace lumbrook {

class AnimationClip;
class Board;

/// The show that goes with a run of scoring turns: its music, a darker backdrop, and lights on the pots and walls.
class FireMode {
public:
    explicit FireMode(Board& board) : _board(board) {}

    /// 0 is off; 1 goes with the outer lids and 2 with the inner ones.
    int level() const { return _level; }
    /// The side lights, the left wall's first; empty while fire mode is off or away from the game screen.
    const std::vector<Ref<AnimationClip>>& fireModeLights() const { return _fireModeLights; }
    /// Lights the lids' pots and walls for a level of fire mode, 1 or 2; the first time, only the walls' ends.
    void showFireMode(int type = 1);
    void hideFireMode();
    /// A new level starts without side lights: forgets them, without removing them.
    void forgetLights();

private:
    void addLights();
    void arrangeLights();

    Board& _board;
    int _level = 0;
    std::vector<Ref<AnimationClip>> _fireModeLights; // The left wall's, then the right wall's.
};

} // namespace lumbrook
