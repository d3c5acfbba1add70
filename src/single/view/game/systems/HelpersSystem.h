#pragma once

#include "platform/runtime/Object.h"

#include <string>

namespace lumbrook {

class Board;
class Bubble;
struct HelperEvent;

/// Carries out the boosters that act on the board, and reports each one back as used.
class HelpersSystem : public Object {
public:
    /// Null outside a level.
    static HelpersSystem* instance();

    explicit HelpersSystem(Board& board) : _board(board) {}

protected:
    void setUp() override;

private:
    void onHelperUsed(const HelperEvent& event);
    void loadRocket();
    void loadRainbow();
    void useFairy();
    void addExtraMoves(const std::string& helper);
    void undo();
    void removeUndoAnimation();
    void smashBubble(const Ref<Bubble>& bubble);
    void finishSmash(Bubble& bubble);
    void reportUsed(const std::string& helper);

    Board& _board;
};

} // namespace lumbrook
