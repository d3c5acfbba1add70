#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class Group;
class RadioGroup;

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

    Ref<RadioGroup> _tabs;
    Ref<DisplayObject> _holder;
    Ref<Sprite> _sendPage;
    Ref<Sprite> _receivedPage;
    Ref<Group> _messagesGroup;
    std::vector<Ref<DisplayObject>> _noMessagesScene; // The note under an empty mailbox, between two friends.
};

} // namespace lumbrook
