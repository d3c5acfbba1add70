#pragma once

#include "single/events/HelperEvent.h"
#include "single/model/HelpersModel.h"
#include "support/LevelTest.h"

namespace lumbrook {

/// A level in play, with the boosters at hand and a way to see whether the board is in order.
class ElementTest : public LevelTest {
protected:
    static void smash(const Ref<Bubble>& target) {
        BoardHistory& history = utils().history();
        history.save = history.createBoardSnapshot();
        Context::dispatcher().dispatch(HelperEvent::USE_HELPER,
                                       {.helper = HelpersModel::SMASH, .helperBubble = target});
        step(SMASH_FRAMES);
    }

    static bool undo() { return utils().history().undo(); }

    /// Runs until even the effects that no turn waits for are over.
    static void comeToRest() {
        for (int pass = 0; pass < 2; ++pass) {
            settle();
            step(LONGEST_LOOSE_EFFECT);
        }
    }

    /// What is wrong between the registry, the cells and the hangers; empty when they agree.
    static std::string registryFault() {
        std::size_t occupied = 0;
        for (const std::vector<CellVO>& row : grid().cellMatrix()) {
            for (const CellVO& cell : row) {
                const Ref<Bubble>& bubble = cell.bubble;
                if (bubble != at(cell.row, cell.column))
                    return fmt::format("cell {},{} differs from the registry", cell.row, cell.column);
                if (!bubble)
                    continue;
                ++occupied;
                const GridPos place{cell.row, cell.column};
                const bool belongs = bubble->place() == place || std::ranges::count(bubble->connectedBubbles, place);
                if (!belongs || bubble->isDisposed() || bubble->parent() != &board())
                    return fmt::format("cell {},{} holds a stray {}", cell.row, cell.column, bubble->type());
                for (const GridPos covered : bubble->connectedBubbles)
                    if (at(covered.row, covered.column) != bubble)
                        return fmt::format("a {} has lost a cell", bubble->type());
                const bool hangs = bubble->is(Bubble::CAGE_TYPE, Bubble::GHOST_TYPE, Bubble::COLLECT_FROG_TYPE);
                if (hangs && std::ranges::count(grid().hangers, bubble) != 1)
                    return fmt::format("a {} is no hanger", bubble->type());
            }
        }
        for (const Ref<Bubble>& hanger : grid().hangers)
            if (at(hanger->row(), hanger->column()) != hanger)
                return fmt::format("a {} hangs outside the grid", hanger->type());
        return occupied == grid().bubbleDictionary().size() ? "" : "the registry has places without cells";
    }

    /// The same for a board at rest, where everything on show must also stand in its cell.
    static std::string faultAtRest() {
        for (const Ref<DisplayObject>& child : board().children()) {
            const Ref<Bubble> bubble = as<Bubble>(child);
            if (bubble && at(bubble->row(), bubble->column()) != bubble)
                return fmt::format("a {} is left outside the grid", bubble->type());
            if (bubble && distance(bubble->position(), grid().getCellPosition(bubble->row(), bubble->column())) > 1)
                return fmt::format("the {} of {},{} is off its cell", bubble->type(), bubble->row(), bubble->column());
        }
        return registryFault();
    }

private:
    static constexpr int SMASH_FRAMES = 41;
    static constexpr int LONGEST_LOOSE_EFFECT = 70;
};

} // namespace lumbrook
