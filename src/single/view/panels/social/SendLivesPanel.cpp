/*
 * Lists friends as tickable rows and sends a life to the ticked ones. fill() builds a row for each
 * game friend, chooseShown() puts a limited random choice of them on screen, and updateControls()
 * derives the select-all and send buttons from the rows shown. A change in the friends list runs
 * fill() again, which replaces the rows and resets the ticks. Sending or logging in again closes
 * the panel.
 */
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

/// No more than one request can take.
int mostShown() {
    // Without a configured number the limit is MAX_FRIENDS; a configured 0 becomes 1, and anything
    // above MAX_FRIENDS is cut down to it.
    return std::clamp(Context::config()["SEND_LIVES_MAX_FRIENDS"].intOr(CallsMap::MAX_FRIENDS), 1,
                      CallsMap::MAX_FRIENDS);
}

} // namespace

void SendLivesPanel::createChildren() {
    const auto ui = createCommonChildren("SendLivesPanel", lang("panel_sendLives_title"));
    ui.label("txtSubtitle", lang("panel_sendLives_subtitle"));
    ui.image("holder", "panels/holderBg");
    _scroller = addScroller(ui, "scrollContainer");
    _livesGroup = _scroller->content().add<Group>(Group::VERTICAL_LAYOUT, ui.number("livesGroup.gap"));
    // Its place is given on the panel, like the container's.
    _livesGroup->setPosition(ui.point("livesGroup") - _scroller->position());
    _selectAllButton = ui.toggle("selectAllButton", "panels/selectAllButtonUnchecked", "panels/selectAllButtonChecked",
                                 {this, &SendLivesPanel::onSelectAll}, lang("button_selectAll"));
    _sendButton =
        ui.button("sendButton", "panels/playButton", {this, &SendLivesPanel::onSend}, lang("button_sendGift"));
    _txtNoFriends = ui.label("txtNoFriends", lang("panel_sendLives_noFriends"));
    _reloginButton = addSocialButton(ui, "facebookButton", "panels/facebookButton", {this, &SendLivesPanel::onRelogin},
                                     lang("btn_fbFullFeatures"));

    fill();
    Context::dispatcher().on(UserEvent::FRIENDS_CHANGE, this, &SendLivesPanel::fill);
    announceContentReady();
}

// Runs once from createChildren() and again at each FRIENDS_CHANGE, so it must first dispose of
// the rows from the previous run.
void SendLivesPanel::fill() {
    for (const Ref<SendLifeItem>& item : _allItems)
        item->dispose();
    _allItems.clear();
    const bool isLimited = isLoginLimited();
    if (!isLimited) {
        for (const Ref<FriendVO>& who : Context::friendsModel().gameFriends()) {
            const auto item = _allItems.emplace_back(make<SendLifeItem>(who));
            item->setDisabled(!FriendsModel::canSendLife(who));
            item->on(Event::CHANGE, this, &SendLivesPanel::updateControls);
        }
    }

    // An empty list after a limited login shows the login message and button; otherwise an empty
    // list shows only the no-friends message. With rows, both are hidden.
    const bool isEmpty = _allItems.empty();
    _txtNoFriends->visible = isEmpty;
    _txtNoFriends->setText(lang(isEmpty && isLimited ? "panel_gifts_fbFullFeatures" : "panel_sendLives_noFriends"));
    _reloginButton->visible = isEmpty && isLimited;
    chooseShown();

    const int mode = FriendsModel::SELECT_ALL_FRIENDS_MODE;
    _selectAllButton->visible = mode != FriendsModel::NO_SELECT_ALL && !_txtNoFriends->visible;
    // This must follow chooseShown(), whose updateControls() sets the button from the new rows.
    // onSelectAll() then copies the starting state to the rows, so only SELECT_ALL_CHECKED begins
    // with them ticked.
    _selectAllButton->setSelected(mode == FriendsModel::SELECT_ALL_CHECKED);
    onSelectAll();
}

// In random order, those who can get a life first.
void SendLivesPanel::chooseShown() {
    _livesGroup->removeChildren();
    _shownItems = ArrayUtil::shuffle(_allItems);
    // The partition is stable, so each group keeps its shuffled order. With 12 friends, 5 of them
    // disabled, and a limit of 8, the cut leaves all 7 who can get a life and 1 who cannot.
    std::ranges::stable_partition(_shownItems, [](const Ref<SendLifeItem>& item) { return !item->isDisabled(); });
    _shownItems.resize(std::min<std::size_t>(_shownItems.size(), mostShown()));
    for (const Ref<SendLifeItem>& item : _shownItems)
        _livesGroup->addChild(item);
    updateControls();
    _scroller->setScrollPosition(_scroller->scrollPosition());
}

void SendLivesPanel::onSelectAll() {
    for (const Ref<SendLifeItem>& item : _shownItems)
        item->setSelected(_selectAllButton->isSelected());
    updateControls();
}

void SendLivesPanel::updateControls() {
    // Disabled rows count as selected, so they don't keep select-all from showing as ticked. If
    // every row is disabled, select-all is ticked but there are no ids, and the send button stays
    // off.
    _selectAllButton->setSelected(std::ranges::all_of(_shownItems, &SendLifeItem::isSelected));
    _sendButton->setEnabled(!tickedIds().empty());
}

std::vector<std::string> SendLivesPanel::tickedIds() const {
    std::vector<std::string> ids;
    for (const Ref<SendLifeItem>& item : _shownItems) {
        if (item->isSelected() && !item->isDisabled())
            ids.push_back(item->userId());
    }
    return ids;
}

void SendLivesPanel::onSend() {
    Context::friendsModel().sendLife(tickedIds());
    close();
}

void SendLivesPanel::onDispose() {
    // Rows left out by the limit were never added to the group, so they are disposed of here
    // through the full list.
    for (const Ref<SendLifeItem>& item : _allItems)
        item->dispose();
    Panel::onDispose();
}

void SendLivesPanel::onRelogin() {
    Context::callsMap().relogin();
    close();
}

} // namespace lumbrook
