#include "single/view/game/systems/RefillSystem.h"

#include "core/utils/ArrayUtil.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/elements/ElementCatalogue.h"

namespace lumbrook {

namespace {

BubbleObject describe(const SlotVO& slot, GridPos place, const LevelVO& level) {
    BubbleObject record{.row = place.row, .column = place.column, .type = slot.type()};
    record.cycleCounter = record.type == Bubble::CLOSER_TYPE ? slot.closerCycle() : slot.cycle();
    if (record.type == Bubble::HALF_TYPE) {
        record.colors = slot.colors(); // The half maps them to this attempt's.
    } else if (record.type == Bubble::SPIDERS_TYPE) {
        record.color = Bubble::WEB_COLOR;
    } else if (slot.takesColor()) {
        const int designed = slot.color();
        record.color = designed != 0 ? level.mapColor(designed) : ArrayUtil::getRandomElement(level.colors).value_or(1);
    }
    return record;
}

Ref<Bubble> build(Board& board, const BubbleObject& record, bool fromUndo) {
    Ref<Bubble> bubble = ElementCatalogue::createElement(board, record, fromUndo);
    board.grid().registerBubble(bubble);
    return bubble;
}

/// Sorts the layers and lets the elements that act on their neighbours begin. Protectors keep their layer, and so
/// does a closer that an undo makes again.
void finishBuild(Board& board, bool isUndo) {
    const BubbleList bubbles = board.grid().bubbles();
    for (const Bubble::Type type : {Bubble::LOCK_TYPE, Bubble::SPIDERS_TYPE, Bubble::TOAD_TYPE, Bubble::SPAWNER_TYPE,
                                    Bubble::FLOWER_TYPE, Bubble::PROTECTOR_TYPE, Bubble::CLOSER_TYPE}) {
        for (const Ref<Bubble>& bubble : bubbles) {
            if (!bubble->is(type))
                continue;
            bubble->activateOnInit();
            if (type == Bubble::FLOWER_TYPE)
                bubble->setOnBottomLayer();
            else if (type != Bubble::PROTECTOR_TYPE && !(isUndo && type == Bubble::CLOSER_TYPE))
                bubble->setOnTopLayer();
        }
    }
    board.raiseAnimations();
    board.lastBubbleRow = board.grid().getLastRow();
    for (const Ref<Bubble>& bubble : bubbles)
        bubble->isVisibleOnBoard |= board.utils().isVisibleOnBoard(bubble->row());
}

} // namespace

void RefillSystem::applyLayout() {
    const LevelVO& level = _board.levelVO();
    for (int row = 0; row < std::ssize(level.layout); ++row) {
        for (int column = 0; column < std::ssize(level.layout[row]); ++column) {
            const SlotVO& slot = level.layout[row][column];
            const CellVO* cell = _board.grid().cell(row, column);
            if (slot.type().empty() || !cell || cell->bubble)
                continue;
            const Ref<Bubble> bubble = build(_board, describe(slot, {row, column}, level), false);
            // Frozen first, then locked: a slot with both marks ends locked.
            if (slot.has(SlotVO::ICED))
                bubble->setState(Bubble::FROZEN_STATE);
            if (slot.has(SlotVO::LOCKED))
                bubble->setState(Bubble::LOCKED_STATE);
        }
    }
    finishBuild(_board, false);
}

void RefillSystem::clearLayout() {
    // Not only what is in the grid: a bubble that is waiting to pop has already left it.
    BubbleList bubbles = _board.grid().bubbles();
    for (const Ref<DisplayObject>& child : _board.children())
        bubbles.push_back(as<Bubble>(child));
    for (const Ref<Bubble>& bubble : bubbles) {
        if (bubble) {
            bubble->disposeAnimation();
            bubble->disposeSilently();
        }
    }
}

void RefillSystem::loadLayout(const std::vector<BubbleObject>& records) {
    for (const BubbleObject& record : records)
        if (record.type != Bubble::PROTECTED_SPACE_TYPE) // Its protector makes it anew.
            build(_board, record, true)->restore(record);
    finishBuild(_board, true);
}

} // namespace lumbrook
