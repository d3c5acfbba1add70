#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class TextField;
struct HelperEvent;

/// The count of shots beside the launcher. It is also what adds the shots of the "extraMoves" and "movesBonus"
/// boosters, one by one.
class MovesLeftBar : public Sprite {
protected:
    void setUp() override;

private:
    void updateText();
    void onHelper(const HelperEvent& event);

    Ref<TextField> _txtMovesLeft;
};

} // namespace lumbrook
