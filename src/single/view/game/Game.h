#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Board;
class Cannon;
struct GameEvent;
struct ScoreEvent;

/// The level inside the game screen. On "startGame" it builds the board, the launcher and the layer of falling
/// bubbles, and lays them out. It has to lie unscaled at the stage's origin.
class Game : public Sprite {
public:
    // Null outside a level.
    const Ref<Board>& board() const { return _board; }
    const Ref<Cannon>& cannon() const { return _cannon; }
    /// On a screen taller than the usual phone's, how far the launcher and the pots stand lower, on the bottom bar.
    static double lowering();

    /// Disposes of the level.
    void clear();

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onStartGame(const GameEvent& event);
    void onResize();
    void onPauseGame(const GameEvent& event);
    void onResumeGame();
    void onScoreUpdate(const ScoreEvent& event);

    Ref<Board> _board;
    Ref<Cannon> _cannon;
};

} // namespace lumbrook
