#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
class Image;
struct TouchEvent;
struct FriendVO;

/// One friend in the send-lives panel. A tap ticks or unticks it and sends Event::CHANGE.
class SendLifeItem : public Sprite {
public:
    /// The furthest that a finger may move in a tap, in display units.
    static constexpr int TOUCH_THRESHOLD = 16;

    explicit SendLifeItem(Ref<FriendVO> who) : _friend(std::move(who)) {}

    const std::string& userId() const;
    const std::string& username() const;
    /// The friend cannot get a life now: set once, right after the row is built.
    bool isDisabled() const { return _isDisabled; }
    void setDisabled(bool isDisabled);
    /// A disabled row counts as selected, and cannot be changed.
    bool isSelected() const;
    void setSelected(bool isSelected);

protected:
    void setUp() override;

private:
    void onTouch(const TouchEvent& event);

    Ref<FriendVO> _friend;
    bool _isDisabled = false;
    Ref<DisplayObject> _support;
    Ref<Image> _life;
    Ref<Button> _checkBox;
    Point _touchStart;
};

} // namespace lumbrook
