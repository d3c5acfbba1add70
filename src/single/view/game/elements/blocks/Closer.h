#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble under a bat's wings, which close over it and open again in turns. Closed, it cannot be matched.
class Closer : public Element {
public:
    static constexpr int MAX_CYCLE = 1; // The cycle of a closed lid; 0 is open.

    Closer(int color, Ptr<Sprite> container, int row = 0, int column = 0, int cycleState = 0)
        : Element(color, std::move(container), row, column, CLOSER_TYPE), cycleCounter(cycleState) {}

    /// The board is complete: the lid shows as it starts.
    void activateOnInit() override;
    int takeTurn() override {
        activate();
        return 0;
    }
    using Element::activate;
    /// Between two shots, while in view: the lid closes or opens.
    void activate();
    BubbleObject toObject() const override;
    void pop(int matchLength = 1) override;
    /// Its lid's clip falls inside it.
    void drop() override;
    /// The lid's clip stays hidden, on show or not, unless the lid is swinging: shown with its row, it would stand
    /// still over the lid's own picture.
    void changeBubbleVisibility(bool isShown) override;

    int cycleCounter; // 1 closed, else open.

    /// Where each lid's picture has its top left corner, from that of the bubble's frame.
    static constexpr Point OPEN_LID_OFFSET{-2, -12};
    static constexpr Point CLOSED_LID_OFFSET{-1, -12};

    /// The lid's picture of this moment, or null while the lid swings.
    Image* shownLid() const;

protected:
    void setUp() override;
    /// The lids stay on top of a new picture.
    void updateBubble(std::string_view resourceName) override;

private:
    bool isClosed() const { return cycleCounter == MAX_CYCLE; }
    Ref<Image> addLid(std::string_view resourceName, Point offset);
    void raiseLids();
    /// Hides the clip and shows the picture of the lid as it stands.
    void showImage();
    void hideLids();
    void showClip(bool isShown);

    bool _isSwinging = false; // While its clip takes the place of the lid's pictures.
    Ref<Image> _openLid;
    Ref<Image> _closedLid;
};

} // namespace lumbrook
