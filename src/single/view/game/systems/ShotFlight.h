#pragma once

#include "platform/runtime/Callback.h"
#include "single/view/game/launcher/ShotPath.h"

namespace lumbrook {

class Board;
class Bubble;
class CannonBubble;
struct CellVO;

/// How a shot's flight ended.
struct FlightEnd {
    enum class Kind { Landed, Exploded, Lost };

    Kind kind = Kind::Landed;
    CellVO* cell = nullptr; // Where it landed; null when no cell was free.
    Ref<Bubble> hit;        // Null when it reached the top.
    int color = 0;          // Of the bubble that it became.
};

/// Moves one shot in every frame until it settles in a cell, is lost or, as a rocket, explodes.
class ShotFlight : public Object {
public:
    ShotFlight(Board& board, Ref<CannonBubble> shot, Callback<void(const FlightEnd&)> onEnd);

protected:
    void setUp() override;

private:
    void updateBubblePosition();
    void followPath();
    bool checkObstaclesCollision();
    bool checkForBubblesCollision();
    void checkForWallCollision();
    void checkForCeilingCollision();
    void pierce(Bubble& hit);
    void explode();
    void lose();
    /// The shot has stopped: it settles in the nearest free cell, if there is one.
    void executeCollision(Ref<Bubble> hit);
    void finish(const FlightEnd& end);

    Board& _board;
    Ref<CannonBubble> _shot;
    Callback<void(const FlightEnd&)> _onEnd;
    ShotPath _path;
};

} // namespace lumbrook
