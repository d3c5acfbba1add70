/*
 * Fills a simple pop-up from its id: title and body are language keys built on the id, and the
 * picture comes from a layout table. The profile id branches off to createProfile, which shows the
 * player's portrait and name in place of the picture. Both branches share the decorations and the
 * OK button.
 */
#include "single/view/panels/PlainPanel.h"

#include "core/managers/LayoutManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Image.h"
#include "single/controller/Context.h"
#include "single/events/OpenPanelEvent.h"
#include "single/model/UserModel.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

void PlainPanel::createChildren() {
    const auto ui = createCommonChildren("PlainPanel", lang("title_" + id));
    ui.decoration("holder", "panels/boosterHolder");
    ui.decoration("char3", "panels/char3");
    ui.decoration("char4", "panels/char4");
    // Other ids look up their picture by id, and one without an entry gets panels/friends.
    if (id == OpenPanelEvent::PROFILE_PANEL.name) {
        createProfile(ui);
    } else {
        // The pictures differ in size; each stands in the middle of the same box.
        const auto picture =
            add<Image>(ViewBuilder::texture(LayoutManager::ask("PlainPanel.pictures")[id].textOr("panels/friends")));
        picture->name = "picture";
        picture->touchable = false;
        AlignUtil::centerMiddle(ui.rectangle("picture"), picture);
        ui.label("txtBody", lang("panel_plain_" + id));
    }
    ui.button("okButton", "panels/okButton", closeAction(), lang("button_ok"));
    announceContentReady();
}

// The body text takes the shown name and the next level as its two arguments.
void PlainPanel::createProfile(const ViewBuilder& ui) {
    const UserModel& user = Context::userModel();
    ui.decoration("myself", "panels/passedFriendMyself");
    addPortrait(ui, "myPicture", user.photoPath(), true);
    ui.label("txtBody", lang("panel_plain_profilePanel", user.shownName(), user.nextLevel()));
}

} // namespace lumbrook
