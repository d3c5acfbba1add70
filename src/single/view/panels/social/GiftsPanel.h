#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class GiftsNotification;
class Group;
class RadioGroup;
class ScrollContainer;
class TextField;

/// The gifts inbox: one tab with what the player can give, and one with what friends have sent.
class GiftsPanel : public Panel {
protected:
    void createChildren() override;
    void onDispose() override;

private:
    void createSendPage(const ViewBuilder& ui);
    void createReceivedPage(const ViewBuilder& ui);
    void fillMessages();
    void showSelectedTab();

    Ref<Button> _sendTab;
    Ref<Button> _receivedTab;
    Ref<GiftsNotification> _giftsNotification; // Inside the received tab.
    Ref<RadioGroup> _tabs;
    Ref<DisplayObject> _holder;
    Ref<Group> _giftsGroup;
    Ref<ScrollContainer> _messagesScroller;
    Ref<TextField> _txtNoMessages;
    Ref<Sprite> _sendPage;
    Ref<Sprite> _receivedPage;
    Ref<Group> _messagesGroup;
};

} // namespace lumbrook
