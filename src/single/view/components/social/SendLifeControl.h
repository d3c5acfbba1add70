#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

struct FriendVO;

/// The button that sends a friend a life. While they have to wait it gives way to a badge, if its layout has one.
class SendLifeControl : public Sprite {
public:
    /// It takes "sendLifeButton" and "maxLivesButton" from under a layout key. With `asksFirst` a press does nothing
    /// while the friend has to wait (an avatar); without, it always asks the model, which drops a friend who waits.
    SendLifeControl(Ref<FriendVO> who, std::string layoutKey, bool asksFirst = false)
        : _friend(std::move(who)), _layoutKey(std::move(layoutKey)), _asksFirst(asksFirst) {}

    /// What the button does.
    void send();

protected:
    void setUp() override;

private:
    void show(bool canSend);

    Ref<FriendVO> _friend;
    std::string _layoutKey;
    bool _asksFirst;
    Ref<DisplayObject> _button;
    Ref<DisplayObject> _badge;
};

} // namespace lumbrook
