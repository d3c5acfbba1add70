/*
 * Pops the shot and itself, and sends an icon to the moves counter that brings the extra moves
 * when it lands. Being popped or cut loose takes the same path without a cell. _isSupplying guards
 * the steps after take-off, so disposeAnimation can call off what is still to come.
 */
#include "single/view/game/elements/catchers/Supplier.h"

#include "core/utils/AlignUtil.h"
#include "platform/display/Image.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int SUPPLY_COUNT = 3;
constexpr Duration FLIGHT_TIME = seconds(1);
constexpr Duration BETWEEN_MOVES = frames(5);

} // namespace

int Supplier::activate(CellVO* addedCell) {
    if (isDisposed())
        return 0;
    if (const Ref<Bubble> shot = addedCell ? addedCell->bubble : nullptr; shot && !shot->toPop)
        shot->pop();
    GameEffects::playSound("supplier");
    sendMoves();
    // The base pop, as the override here would start activate again.
    Element::pop();
    return 0;
}

void Supplier::sendMoves() {
    const Ref<Image> icon = _icon = GameEffects::createImage("bubble/components/supplierCount");
    addAboveBoard(icon, posGlobal()); // From the supplier's place.
    utils().addPendingAnimation(icon);
    _isSupplying = true;
    const Action onArrival = lasting([this, icon] {
        if (!_isSupplying)
            return;
        icon->dispose();
        utils().addMoves();
        // One call on arrival and two more, 5 and 10 frames later, make up the three.
        for (int move = 1; move < SUPPLY_COUNT; ++move)
            later(BETWEEN_MOVES * move, [this] {
                if (_isSupplying)
                    utils().addMoves();
            });
        utils().removePendingAnimationFromQueue(icon);
    });
    AlignUtil::flyPath(icon, board().cannon().movesLeftCenter(), {.onComplete = onArrival, .duration = FLIGHT_TIME});
}

void Supplier::disposeAnimation() {
    if (!std::exchange(_isSupplying, false) || !_icon)
        return;
    killTweensOf(_icon);
    utils().removePendingAnimationFromQueue(_icon);
    release(_icon);
}

} // namespace lumbrook
