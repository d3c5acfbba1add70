#pragma once

#include "single/view/game/assistance/BoardCopy.h"

#include <optional>

namespace lumbrook {

/// Picks the colour that would make the longest match within the player's reach, on the board as it will be once the
/// shot in flight has landed. It never names the same colour three times running.
class ColorAdvisor {
public:
    explicit ColorAdvisor(Board& board) : _board(board) {}

    /// 0 for no advice.
    int advise();
    /// Whether a shot at a point of the stage would touch a piece of the board being judged.
    bool checkBubbleCollision(Point stagePoint) const;

private:
    /// The longest match by colour.
    using Outcomes = std::map<int, int>;

    Outcomes measureGroups();
    Outcomes measureLandings(const std::vector<int>& colors);
    std::vector<int> getAvailableColors() const;
    std::vector<GridPos> getPossibleSpots() const;

    void generateBoardAfterShot();
    std::optional<GridPos> findNearestEmptySpot(Point point) const;
    void land(GridPos place, int color);
    void predictFrogColor(BoardCopy::Piece& frog, int shotColor);

    Board& _board;
    std::optional<BoardCopy> _copy;
    int _lastColor = 0;
    int _lastColorCnt = 0;
};

} // namespace lumbrook
