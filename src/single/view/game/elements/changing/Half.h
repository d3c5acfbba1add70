#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A bubble of two colours. It matches either, and leaves a plain bubble of the other behind.
class Half : public Element {
public:
    /// Colours as the level designs them, to be mapped to this attempt's; from an undo, the half's own, kept as they
    /// are.
    Half(std::vector<int> colors, Ptr<Sprite> container, int row = 0, int column = 0, bool fromUndo = false);

    int color1() const override { return _color1; }
    int color2() const override { return _color2; }
    /// Both colours in ascending order, as the half was built; its undo record keeps them.
    const std::vector<int>& colors() const { return _colors; }
    /// Instead of popping, it leaves a plain bubble of the colour it has not matched with.
    void explode(int matchLength) override;
    using Element::activate;
    /// 1, or 0 while protected.
    int activate();
    BubbleObject toObject() const override;

protected:
    std::string getAssetName() const override;
    void onDispose() override;

private:
    /// The designed colours in this attempt's shuffle, in ascending order; two different ones of the level when none
    /// are designed.
    static std::vector<int> attemptColors(std::vector<int> colors);
    void onAnimationEnd();
    void onCleared();
    void onTimeout();

    std::vector<int> _colors;
    int _color1;
    int _color2;
    bool _isActivated = false;
    Ref<Bubble> _leftBehind;
    Ref<AnimationClip> _changeClip;
};

} // namespace lumbrook
