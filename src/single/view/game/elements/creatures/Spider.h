#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Jumps onto a plain neighbour between every two shots, taking its colour and leaving a cocoon behind.
class Spider : public Element {
public:
    Spider(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, SPIDER_TYPE) {}

    void spread(const Ref<Bubble>& nextBubble) override;
    void defrost() override {}
    /// It falls with its clip, which stops where it is.
    void drop() override;
    /// Its clip stays hidden, on show or not, unless it is jumping: shown with its row, it would stand still over the
    /// spider's own picture.
    void changeBubbleVisibility(bool isShown) override;

protected:
    void setUp() override;

private:
    bool canJumpOnto(const Ref<Bubble>& prey) const;
    void jump(const Ref<Bubble>& prey);
    void land();
    void settle();
    void showClip(bool isShown);

    Ref<Image> _spider;
    bool _isJumping = false; // From its crouch to its landing, while its clip is on show.
};

} // namespace lumbrook
