/*
 * Shows the player's portrait beside a friend's, with a button that shares the news and then
 * closes the pop-up. Names, level and picture paths come from the PassedFriendData it is opened
 * with. While the game screen is current, the same content is built but hidden, and the pop-up
 * closes itself.
 */
#include "single/view/panels/social/PassedFriendPanel.h"

#include "core/managers/ScreensManager.h"
#include "platform/tween/Tween.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/model/vos/PassedFriendData.h"
#include "single/view/GameApp.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

namespace {

constexpr Duration SILENT_CLOSE_DELAY = frames(5);

} // namespace

void PassedFriendPanel::createChildren() {
    const auto passed = initObj.get<PassedFriendData>();
    const auto ui = createCommonChildren("PassedFriendPanel", lang("panel_info_passFriend_title"));
    ui.image("holder", "panels/holderBg");
    ui.decoration("char1", "panels/char1");
    ui.decoration("char2", "panels/char2");
    ui.label("txtBody", lang("panel_info_passFriend_body", passed.friendName, passed.level));
    ui.picture("opponent", "panels/passedFriend");
    addPortrait(ui, "opponentPicture", passed.opponentPicturePath, true);
    ui.picture("myself", "panels/passedFriendMyself");
    addPortrait(ui, "myPicture", passed.myPicturePath, true);
    // The data is captured by value, since the tap comes after createChildren() and its local
    // variable have ended.
    const Action share(this, [this, passed] {
        Context::callsMap().sharePassFriend(passed.friendId, passed.level);
        close();
    });
    addSocialButton(ui, "shareButton", "panels/facebookButton", share, lang("button_share"));
    // Over a level it would hide the board: it goes without a word.
    if (Context::screensManager().currentScreenName() == GameApp::GAME_SCREEN) {
        // Hidden at once, the panel closes five frames later through closeAction(); the return
        // skips announceContentReady().
        visible = false;
        delayedCall(SILENT_CLOSE_DELAY, closeAction());
        return;
    }
    announceContentReady();
}

} // namespace lumbrook
