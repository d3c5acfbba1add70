#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class Group;
class ScrollContainer;
class SendLifeItem;

/// Lets the player tick friends and send each of them a life.
class SendLivesPanel : public Panel {
protected:
    void createChildren() override;
    void onDispose() override;

private:
    void fill();
    void chooseShown();
    void onSelectAll();
    void updateControls();
    std::vector<std::string> tickedIds() const;
    void onSend();
    void onRelogin();

    std::vector<Ref<SendLifeItem>> _allItems;   // One for each friend, shown or not.
    std::vector<Ref<SendLifeItem>> _shownItems; // In the order shown.
    Ref<ScrollContainer> _scroller;
    Ref<Group> _livesGroup;
    Ref<Button> _selectAllButton;
    Ref<Button> _sendButton;
    Ref<TextField> _txtNoFriends;
    Ref<Button> _reloginButton; // Only after a limited login, which lists no friends.
};

} // namespace lumbrook
