#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace lumbrook {

class TextField;

/// A booster's name with what it does, or with the level that unlocks it. Its anchor is the middle of its bottom edge.
class BoosterToolTip : public Sprite {
public:
    explicit BoosterToolTip(std::string layoutKey = "BoosterToolTip") : _layoutKey(std::move(layoutKey)) {}

    /// Describes a booster, with the anchor at a point of the parent as far as the stage allows.
    void update(const std::string& helperName, Point pos);
    /// Forgets the booster and takes the box off the display.
    void clear();
    /// The booster described; empty once cleared.
    const std::string& helperName() const { return _helperName; }

protected:
    void setUp() override;
    virtual void createChildren();

    Ref<DisplayObject> support;

private:
    std::string _layoutKey;
    std::string _helperName;
    Ref<TextField> _txtTitle;
    Ref<TextField> _txtBody;
    Ref<TextField> _txtUnlock;
};

} // namespace lumbrook
