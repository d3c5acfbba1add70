#pragma once

#include "platform/runtime/Object.h"

#include <string_view>

namespace lumbrook {

class Board;
class Bubble;
struct HelperEvent;
struct Touch;
struct TouchEvent;

/// What a touch on the board means at the moment: an aim, the choice of the smash booster's target, or nothing.
class InputSystem : public Object {
public:
    using Mode = std::string_view;
    /// Shots may be aimed and fired.
    static constexpr Mode NORMAL_MODE = "normal";
    /// The next touch on a bubble picks the smash booster's target.
    static constexpr Mode SMASH_MODE = "smash";
    /// A booster is acting.
    static constexpr Mode WAITING_MODE = "waiting";

    /// Null outside a level.
    static InputSystem* instance();

    explicit InputSystem(Board& board) : _board(board) {}

    Mode mode() const { return _mode; }
    /// Smash mode hides the guide and puts the cross-hair on the pointer; any other takes it away.
    void setMode(Mode mode);

    /// Set during a turn and a pause: no booster may start.
    bool disabled = true;
    /// Set while the board's engine runs: the smash booster takes no target.
    bool locked = false;

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onActivateHelper(const HelperEvent& event);
    void onTouchBoard(const TouchEvent& event);
    Ref<Bubble> findTarget(const Touch& touch) const;
    void setHighlighted(Ref<Bubble> bubble);
    void onBubbleDown(const Ref<Bubble>& bubble);

    Board& _board;
    Mode _mode = NORMAL_MODE;
    Ref<Bubble> _highlighted;
};

} // namespace lumbrook
