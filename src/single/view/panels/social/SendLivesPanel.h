#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class Group;
class SendLifeItem;

/// Lets the player tick friends and send each of them a life.
class SendLivesPanel : public Panel {
protected:
    void createChildren() override;

private:
    void fill();
    void onSelectAll();
    void updateControls();
    std::vector<std::string> tickedIds() const;
    void onSend();
    void onRelogin();

    std::vector<Ref<SendLifeItem>> _allItems;
    Ref<Group> _livesGroup;
    Ref<Button> _selectAllButton;
    Ref<Button> _sendButton;
    Ref<TextField> _txtNoFriends;
    Ref<Button> _reloginButton;                      // Only after a limited login, which lists no friends.
    std::vector<Ref<DisplayObject>> _noFriendsScene; // A heart, and the squirrel and the owl beside it.
};

} // namespace lumbrook
