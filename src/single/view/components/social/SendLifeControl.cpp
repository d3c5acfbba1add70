/*
 * Keeps the send button and, where the layout has one, the badge in opposite visibility, according
 * to whether this friend may get a life. Each FRIENDS_LIVES_SENT asks the model again, so a life
 * sent from another view shows here too.
 */
#include "single/view/components/social/SendLifeControl.h"

#include "core/ui/ViewBuilder.h"
#include "single/controller/Context.h"
#include "single/events/UserEvent.h"
#include "single/model/social/FriendsModel.h"

namespace lumbrook {

void SendLifeControl::setUp() {
    const ViewBuilder ui(this, _layoutKey);
    _button = ui.button("sendLifeButton", "panels/sendLifeButton", {this, &SendLifeControl::send});
    if (ui.has("maxLivesButton"))
        _badge = ui.decoration("maxLivesButton", "panels/maxLivesButton");
    const auto update = [this] { show(FriendsModel::canSendLife(_friend)); };
    Context::dispatcher().on(UserEvent::FRIENDS_LIVES_SENT, this, update);
    update();
}

void SendLifeControl::send() {
    if (_asksFirst && !FriendsModel::canSendLife(_friend))
        return;
    Context::friendsModel().sendLife({_friend->userId});
    // The button gives way at once, without waiting for the event.
    show(false);
}

void SendLifeControl::show(bool canSend) {
    _button->visible = canSend;
    if (_badge)
        _badge->visible = !canSend;
}

} // namespace lumbrook
