#include "single/view/components/social/MapFriend.h"

#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "single/controller/Context.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/components/social/SendLifeControl.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

void MapFriend::setUp() {
    const ViewBuilder ui(this, "MapFriend");
    _frame = ui.picture("frame", "mapFriend");
    const auto portrait =
        addPortrait(ui, "picture", _friend && Context::isFBConnected() ? _friend->photoPath : "", true);
    AlignUtil::fit(_frame, portrait, true, ui.number("picture.fit"));
    // The player's own avatar has no send-life action: a life sent to oneself would come back as a free gift.
    if (!_friend || FriendsModel::isMyself(*_friend))
        return;

    name = "friend_" + _friend->firstName();
    const auto control = add<SendLifeControl>(_friend, "MapFriend", true);
    control->visible = _showsButton;
    DisplayUtil::addTouchAction(portrait, {.onPress = {control, &SendLifeControl::send}});
}

Rectangle MapFriend::localBounds() const {
    return _frame->bounds();
}

} // namespace lumbrook
