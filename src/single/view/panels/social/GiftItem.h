#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
struct HelperVO;

/// One booster that the player may give to friends, in the gifts inbox.
class GiftItem : public Sprite {
public:
    explicit GiftItem(Ref<HelperVO> vo) : _vo(std::move(vo)) {}

    /// Only lives have a picker of friends; for any other booster it does nothing.
    Ref<Button> sendButton;

protected:
    void setUp() override;

private:
    Ref<HelperVO> _vo;
};

} // namespace lumbrook
