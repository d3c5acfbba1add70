#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
class Image;
struct HelperVO;

/// The map's icon of a booster that is bought once and kept. Until it is owned it is dimmed, with its lock or its
/// price, and a touch opens the panel that sells it.
class PermanentHelper : public Sprite {
public:
    explicit PermanentHelper(Ref<HelperVO> helper) : _helper(std::move(helper)) {}

protected:
    void setUp() override;

private:
    void refresh();
    void onTouch();

    Ref<HelperVO> _helper;
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Image> _lock;
    Ref<Image> _cost;
};

} // namespace lumbrook
