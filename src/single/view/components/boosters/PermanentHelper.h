#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

struct HelperVO;

/// The map's icon of a booster that is bought once and kept. Until it is owned, a tap offers it.
class PermanentHelper : public Sprite {
public:
    explicit PermanentHelper(Ref<HelperVO> helper) : _helper(std::move(helper)) {}

protected:
    void setUp() override;

private:
    void update();
    void onTap();

    Ref<HelperVO> _helper;
    Ref<DisplayObject> _icon;
    Ref<DisplayObject> _lock;
    Ref<DisplayObject> _cost;
};

} // namespace lumbrook
