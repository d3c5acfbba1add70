#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
struct TouchEvent;
struct FriendVO;

/// One friend in the send-lives panel. A tap ticks or unticks it and sends Event::CHANGE.
class SendLifeItem : public Sprite {
public:
    explicit SendLifeItem(Ref<FriendVO> who);

    const std::string& userId() const;
    /// The friend cannot get a life now.
    bool isDisabled() const { return _isDisabled; }
    /// A disabled row counts as selected, and cannot be changed.
    bool isSelected() const;
    void setSelected(bool isSelected);

protected:
    void setUp() override;

private:
    void onTouch(const TouchEvent& event);

    Ref<FriendVO> _friend;
    bool _isDisabled;
    Ref<Button> _checkBox;
    Point _touchStart;
};

} // namespace lumbrook
