#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

struct FriendVO;

/// The button that sends a friend a life. While they have to wait it gives way to a badge, if its layout has one.
class SendLifeControl : public Sprite {
public:
    /// It takes "sendLifeButton" and "maxLivesButton" from under a layout key.
    SendLifeControl(Ref<FriendVO> who, std::string layoutKey)
        : _friend(std::move(who)), _layoutKey(std::move(layoutKey)) {}

    /// What the button does: nothing, while the friend has to wait.
    void send();

protected:
    void setUp() override;

private:
    void show(bool canSend);

    Ref<FriendVO> _friend;
    std::string _layoutKey;
    Ref<DisplayObject> _button;
    Ref<DisplayObject> _badge;
};

} // namespace lumbrook
