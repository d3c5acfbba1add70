#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace lumbrook {

class Board;
class Cannon;
class Frame;
class TutorialPanel;
struct GameEvent;
struct ScoreEvent;
struct TutorialVO;

/// The level inside the game screen. On "startGame" it builds the board, the launcher and the layer of falling
/// bubbles, and lays them out. It has to lie unscaled at the stage's origin.
class Game : public Sprite {
public:
    // Null outside a level.
    const Ref<Board>& board() const { return _board; }
    const Ref<Cannon>& cannon() const { return _cannon; }
    /// How far the launcher and the pots stand lower than on the usual phone, on the bottom bar: below 0 on a shorter
    /// screen, a tablet's.
    static double lowering();

    /// Disposes of the level, and closes the booster hint.
    void clear();
    /// Opens the hint of a booster in play, a tutorial panel that fades in where its own layout puts it. It closes
    /// once a booster has been used, or with the level.
    void showHelperPanel(const TutorialVO& hint);
    /// The hint on screen; null when none is open.
    const Ref<TutorialPanel>& helperPanel() const { return _helperPanel; }

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onStartGame(const GameEvent& event);
    void onResize();
    void layOutBoard(Rectangle space);
    void onPauseGame(const GameEvent& event);
    void onResumeGame();
    void onScoreUpdate(const ScoreEvent& event);
    void closeHelperPanel();

    Ref<Board> _board;
    Ref<Frame> _frame;
    Ref<Cannon> _cannon;
    Ref<TutorialPanel> _helperPanel;
};

} // namespace lumbrook
