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
    // A shot in the launcher, or one of the finale's, is no member of the board.
    if (dynamic_cast<CannonBubble*>(&bubble) || bubble.row() < 0)
        return;
    _board.grid().unregisterBubble(&bubble);
    _board.dropSystem().forget(bubble);
    if (!event.silentDispose)
        _board.utils().checkTask(bubble);
}

} // namespace lumbrook
