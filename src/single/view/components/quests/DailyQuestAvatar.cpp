/*
 * Shows an anonymous picture in a frame, hidden until the first update().
 */
#include "single/view/components/quests/DailyQuestAvatar.h"

#include "core/managers/AssetsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/Context.h"
#include "single/model/vos/UserVO.h"

namespace lumbrook {

void DailyQuestAvatar::setUp() {
    Sprite::setUp();
    name = "dailyQuestAvatar";
    touchable = false;
    visible = false;
    const ViewBuilder ui(this, "DailyQuestAvatar");
    ui.image("support", "dailyQuest/avatarSupport");
    _picture = ui.picture("picture", "anonymous");
    // The layout's rectangle, not the picture's own size, decides how large it appears.
    AlignUtil::fit(ui.rectangle("picture"), _picture, true, ui.number("picture.fit"));
}

void DailyQuestAvatar::update(const UserVO& user) {
    visible = true;
    // Without the connection the anonymous picture from setUp() stays.
    if (Context::isFBConnected())
        Context::assetsManager().loadPhoto(user.photoPath, _picture);
}

} // namespace lumbrook
