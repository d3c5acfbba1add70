#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// When a shot lands beside it, it turns itself and the elements up to two cells away into plain bubbles.
class CrystalBall : public Element {
public:
    explicit CrystalBall(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, CRYSTAL_BALL_TYPE) {}

    int activate(CellVO* addedCell = nullptr) override;
    void disposeAnimation() override { removeClip(); }
    /// It falls as a plain bubble would, without its clip.
    void drop() override {
        takeOffClip();
        Element::drop();
    }

protected:
    void setUp() override;

private:
    BubbleList findChangeable(const Bubble* shot) const;
    void enchant(const Ref<Bubble>& element);
    static void swapForPlain(Bubble& element, const Ref<Bubble>& successor);
    void playSpell();
    /// Its spell is over: it no longer holds the turn or the offer of more shots.
    void onAnimationDone();
};

} // namespace lumbrook
