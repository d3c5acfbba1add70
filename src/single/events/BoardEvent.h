#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

class Bubble;

/// Sent on the board itself, through BoardUtils::dispatchBoardEvent().
struct BoardEvent : Event {
    static constexpr EventType<BoardEvent> BUBBLE_DESTROYED{"bubbleDestroyed"};
    /// Play goes on after more shots were bought.
    static constexpr EventType<BoardEvent> START_ENGINE{"startEngine"};
    /// The frame of the engine that START_ENGINE ran is over.
    static constexpr EventType<BoardEvent> BOARD_STABLE{"boardStable"};

    Bubble* bubble = nullptr;
    bool silentDispose = false; // It counts for no goal.
};

} // namespace lumbrook
