#pragma once

#include "single/view/game/assistance/BoardCopy.h"

namespace lumbrook {

/// Makes a board easier by giving small groups the colour of a neighbouring group, so that two matches become one.
class GroupMerger {
public:
    struct Options {
        int budget = 0;                        // How many merges to make. One is made whatever it says.
        bool offBoardOnly = true;              // Leaves alone what the player can see.
        int keptColor = BubbleTypes::NO_COLOR; // The goal's, which is never painted over.
    };

    GroupMerger(BoardCopy& board, Options options) : _board(board), _options(options) {}

    /// Recolours pieces of the copy and returns them.
    BoardCopy::Pieces checkMatchesToConnect();

private:
    struct Group {
        int id = 0; // In the order of discovery, from 1.
        int color = 0;
        BoardCopy::Pieces bubbles;
        int matchLength = 0; // Its size when it was found.
    };

    std::vector<Group*> findGroups();
    bool mayRecolor(const Group& group) const;
    std::vector<Group*> neighboursOf(const Group& group) const;
    Group* findPartner(const Group& group) const;

    BoardCopy& _board;
    Options _options;
    std::deque<Group> _groups;
    std::map<GridPos, Group*> _groupAt;
};

} // namespace lumbrook
