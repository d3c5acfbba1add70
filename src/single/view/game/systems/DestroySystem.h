#pragma once

#include "platform/runtime/Object.h"

namespace lumbrook {

class Board;
struct BoardEvent;

/// Takes each disposed bubble off the board and, unless it went silently, counts it for the goals.
class DestroySystem : public Object {
public:
    explicit DestroySystem(Board& board) : _board(board) {}

protected:
    void setUp() override;

private:
    void onBubbleDestroyed(const BoardEvent& event);

    Board& _board;
};

} // namespace lumbrook
