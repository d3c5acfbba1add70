#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
struct HelperVO;

/// One booster that the player may give, with the button that sends it. Only lives have friends to pick from.
class GiftItem : public Sprite {
public:
    explicit GiftItem(Ref<HelperVO> gift) : _gift(std::move(gift)) {}

    Ref<Button> sendButton;

protected:
    void setUp() override;

private:
    void onSend();

    Ref<HelperVO> _gift;
};

} // namespace lumbrook
