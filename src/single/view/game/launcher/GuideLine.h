#pragma once

#include "platform/display/Sprite.h"

#include <numbers>
#include <span>

namespace lumbrook {

class Board;
class Image;
class Texture;

/// The dots that show where the loaded bubble will go. It stands at the launcher's origin and draws into the game
/// view, while the player aims. It also keeps the dots of the last shot, which an undo shows again.
class GuideLine : public Sprite {
public:
    /// Draws in every frame from the start. The extended guide, of the guide booster, shows up to four bounces.
    explicit GuideLine(bool isExtended) : isExtended(isExtended) {}

    using Sprite::position;
    /// Binds the board whose walls and bubbles the path meets.
    void position(Board& board) { _board = &board; }
    /// Takes the launcher's angle, in radians; the next frame draws for it.
    void update(double newAngle) { angle = newAngle; }
    /// Allows and forbids the drawing, whatever `visible` says. Hiding takes the dots away at once.
    void show() { _isOn = true; }
    void hide();
    /// Follows a shot at an angle over the assistance's copy of the board, from `boardOffsetY` above the launcher.
    /// The result is `bubbleStopPoint`.
    void checkPredictBubble(double angle, double boardOffsetY);

    void saveGhostTrial();
    void showGhostTrial();
    void clearGhostTrial();

    /// The dots of this frame, in the container.
    std::span<const Ref<Image>> dots() const { return {_dots.data(), _dotCount}; }

    double angle = std::numbers::pi / 2;  // Radians, as the launcher's: a quarter turn is straight up.
    int color = 1;                        // Of the dots; 0 for a special shot.
    const bool isExtended;                // For the whole level.
    bool rocketAimGuide = false;          // A rocket flies through bubbles and ends at a wall.
    std::optional<Point> bubbleStopPoint; // On the stage: where the path followed last came to rest.
    Ref<Sprite> container;                // Receives the dots: the launcher's parent.
    bool showOnLowestLayer = true;        // New dots go under the others; the launcher has them on top.

protected:
    void setUp() override;
    void onDispose() override;

private:
    /// Draws the dots for the launcher's present aim, in every frame.
    void redraw2();
    /// Where the path turns or ends, on the stage.
    struct Corner {
        enum class Kind { Wall, Ceiling, Hit, Last };
        Point point;
        Kind kind;
    };

    /// The corners of the path from the launcher, in order; a path that hits a bubble ends with the point of contact.
    std::vector<Corner> tracePath();
    void addDots(std::vector<Corner> corners);
    void addDot(Point stagePoint, double opacity = 1);

    Board* _board = nullptr;
    bool _isOn = true;
    Ref<Texture> _texture;
    std::vector<Ref<Image>> _dots; // Kept from frame to frame; the first `_dotCount` are shown.
    std::size_t _dotCount = 0;
    std::vector<Point> _ghostPoints; // In the board's parent.
    std::vector<Ref<Image>> _ghostDots;
};

} // namespace lumbrook
