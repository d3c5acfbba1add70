#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Image;
class TextField;
struct HelperEvent;

/// The count of shots beside the launcher. It is also what adds the shots of the "extraMoves" and "movesBonus"
/// boosters, one by one.
class MovesLeftBar : public Sprite {
protected:
    void setUp() override;

private:
    /// Sets the picture again and styles the count for the stage's new shape.
    void onResize();
    void updateText();
    void onHelper(const HelperEvent& event);

    Ref<Image> _picture;
    Ref<TextField> _txtMovesLeft;
};

} // namespace lumbrook
