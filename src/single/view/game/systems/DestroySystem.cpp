#include "single/view/game/systems/DestroySystem.h"

#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/systems/DropSystem.h"

namespace lumbrook {

void DestroySystem::setUp() {
    Object::setUp();
    _board.on(BoardEvent::BUBBLE_DESTROYED, this, &DestroySystem::onBubbleDestroyed);
}

void DestroySystem::onBubbleDestroyed(const BoardEvent& event) {
    Bubble& bubble = *event.bubble;
    _board.dropSystem().forget(bubble);
    _board.grid().unregisterBubble(&bubble);
    if (!event.silentDispose && !dynamic_cast<CannonBubble*>(&bubble))
        _board.utils().checkTask(bubble);
}

} // namespace lumbrook
