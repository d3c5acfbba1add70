#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Board;
class Image;
class Texture;

/// The dots that show where the loaded bubble will go. It stands at the launcher's origin and is visible while the
/// player aims. It also keeps the dots of the last shot, which an undo shows again.
class GuideLine : public Sprite {
public:
    explicit GuideLine(Board& board) : _board(board) {}

    /// Allows and forbids the drawing, whatever `visible` says.
    void show() { _isOn = true; }
    void hide();
    /// Follows a shot at an angle over the assistance's copy of the board, from `boardOffsetY` above the launcher.
    /// The result is `bubbleStopPoint`.
    void checkPredictBubble(double angle, double boardOffsetY);

    void saveGhostTrial();
    void showGhostTrial();
    void clearGhostTrial();

    int color = 1;                        // Of the dots; 0 for a special shot.
    bool rocketAimGuide = false;          // A rocket flies through bubbles and ends at a wall.
    std::optional<Point> bubbleStopPoint; // On the stage: where the path followed last came to rest.
    bool showOnLowestLayer = true;        // New dots go under the others; the launcher has them on top.

protected:
    void setUp() override;

private:
    /// Draws the dots for the launcher's present aim, in every frame.
    void redraw2();
    /// The corners of a path on the stage, from the launcher to its end.
    std::vector<Point> tracePath();
    void addDots(const std::vector<Point>& corners);
    void addDot(Point stagePoint, double opacity = 1);

    Board& _board;
    bool _isOn = true;
    Ref<Texture> _texture;
    std::vector<Ref<Image>> _dots; // Kept from frame to frame; the first `_dotCount` are shown.
    std::size_t _dotCount = 0;
    std::vector<Point> _ghostPoints;
    Ref<Sprite> _ghostTrail;
};

} // namespace lumbrook
