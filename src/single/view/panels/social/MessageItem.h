#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
struct MessageVO;

/// One gift in the inbox, with the button that accepts it, sends one back, or says why neither can be done now.
class MessageItem : public Sprite {
public:
    explicit MessageItem(Ref<MessageVO> message) : _message(std::move(message)) {}

    /// Shows what can be done with the gift now.
    void updateButton();

protected:
    void setUp() override;

private:
    void showButton(std::string_view skin, std::string label, bool isEnabled);
    void onAction();

    Ref<MessageVO> _message;
    Ref<Button> _actionButton;
};

} // namespace lumbrook
