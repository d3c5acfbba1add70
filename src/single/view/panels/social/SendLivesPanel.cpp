#include "single/view/panels/social/SendLivesPanel.h"

#include "core/ui/Group.h"
#include "core/utils/ArrayUtil.h"
#include "platform/display/ScrollContainer.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/events/UserEvent.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/components/social/SocialParts.h"
#include "single/view/panels/social/SendLifeItem.h"

#include <algorithm>

namespace lumbrook {

namespace {

/// In random order, those who can get a life first, and no more than one request can take.
FriendsModel::Friends chooseFriends() {
    if (isLoginLimited())
        return {};
    FriendsModel::Friends friends = ArrayUtil::shuffle(Context::friendsModel().gameFriends());
    std::ranges::stable_partition(friends, &FriendsModel::canSendLife);
    const int most =
        std::clamp(Context::config()["SEND_LIVES_MAX_FRIENDS"].intOr(CallsMap::MAX_FRIENDS), 1, CallsMap::MAX_FRIENDS);
    friends.resize(std::min<std::size_t>(friends.size(), most));
    return friends;
}

} // namespace

void SendLivesPanel::createChildren() {
    const auto ui = createCommonChildren("SendLivesPanel", lang("panel_sendLives_title"));
    ui.label("txtSubtitle", lang("panel_sendLives_subtitle"));
    ui.image("holder", "panels/holderBg");
    _livesGroup =
        addScroller(ui, "scrollContainer")->content().add<Group>(Group::VERTICAL_LAYOUT, ui.number("livesGroup.gap"));
    _selectAllButton = ui.toggle("selectAllButton", "panels/selectAllButtonUnchecked", "panels/selectAllButtonChecked",
                                 {this, &SendLivesPanel::onSelectAll}, lang("button_selectAll"));
    _sendButton =
        ui.button("sendButton", "panels/playButton", {this, &SendLivesPanel::onSend}, lang("button_sendGift"));
    _txtNoFriends =
        ui.label("txtNoFriends", lang(isLoginLimited() ? "panel_gifts_fbFullFeatures" : "panel_sendLives_noFriends"));
    // The heart stands between the squirrel and the owl, or over the button that asks for the friends.
    if (isLoginLimited())
        _reloginButton = addSocialButton(ui, "facebookButton", "panels/facebookButton",
                                         {this, &SendLivesPanel::onRelogin}, lang("btn_fbFullFeatures"));
    else
        _noFriendsScene = {ui.decoration("noFriendsChar3", "panels/char3"),
                           ui.decoration("noFriendsChar4", "panels/char4")};
    _noFriendsScene.push_back(ui.picture("noFriendsPicture", "helpers/lives_big"));

    fill();
    Context::dispatcher().on(UserEvent::FRIENDS_CHANGE, this, &SendLivesPanel::fill);
    announceContentReady();
}

void SendLivesPanel::fill() {
    _livesGroup->disposeChildren();
    _allItems.clear();
    for (const Ref<FriendVO>& who : chooseFriends())
        _allItems.emplace_back(_livesGroup->add<SendLifeItem>(who))
            ->on(Event::CHANGE, this, &SendLivesPanel::updateControls);

    const int mode = FriendsModel::SELECT_ALL_FRIENDS_MODE;
    _txtNoFriends->visible = _allItems.empty();
    for (const Ref<DisplayObject>& part : _noFriendsScene)
        part->visible = _allItems.empty();
    _selectAllButton->visible = mode != FriendsModel::NO_SELECT_ALL && !_allItems.empty();
    _selectAllButton->setSelected(mode == FriendsModel::SELECT_ALL_CHECKED);
    onSelectAll();
}

void SendLivesPanel::onSelectAll() {
    for (const Ref<SendLifeItem>& item : _allItems)
        item->setSelected(_selectAllButton->isSelected());
    updateControls();
}

void SendLivesPanel::updateControls() {
    _selectAllButton->setSelected(std::ranges::all_of(_allItems, &SendLifeItem::isSelected));
    _sendButton->setEnabled(!tickedIds().empty());
}

std::vector<std::string> SendLivesPanel::tickedIds() const {
    std::vector<std::string> ids;
    for (const Ref<SendLifeItem>& item : _allItems) {
        if (item->isSelected() && !item->isDisabled())
            ids.push_back(item->userId());
    }
    return ids;
}

void SendLivesPanel::onSend() {
    Context::friendsModel().sendLife(tickedIds());
    close();
}

void SendLivesPanel::onRelogin() {
    Context::callsMap().relogin();
    close();
}

} // namespace lumbrook
