/*
 * Builds a milestone pop-up from a ShareData: title, texts, an optional picture and one main
 * button. A player who is online and connected gets the share button; anyone else gets a continue
 * button and no footer. The data is kept in a member because onShare() needs it after the panel is
 * built.
 */
#include "single/view/panels/social/SharePanel.h"

#include "core/utils/AlignUtil.h"
#include "platform/display/TextField.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

namespace {

constexpr double SCALED_PICTURE_SHIFT = 3; // Leftwards, for a picture shown at its own scale.

} // namespace

void SharePanel::createChildren() {
    _data = initObj.get<ShareData>();
    const auto ui = createCommonChildren("SharePanel", lang(_data.title));
    ui.label("txtSubtitle", lang(_data.subtitle, _data.subtitleParam));
    const Ref<TextField> footer = ui.label("txtFooter", lang(_data.footer, _data.footerParam));
    ui.decoration("holder", "panels/boosterHolder");
    // The picture is added after the holder and before the characters, so it is drawn between
    // them.
    if (!_data.picture.empty())
        createPicture(ui);
    ui.decoration("char3", "panels/char3");
    ui.decoration("char4", "panels/char4");

    if (Context::isOnline() && Context::isFBConnected()) {
        addSocialButton(ui, "shareButton", "panels/facebookButton", {this, &SharePanel::onShare}, lang("button_share"));
    } else {
        footer->visible = false;
        ui.button("continueButton", "panels/playOnButton", closeAction(), lang("button_continue"));
    }
    announceContentReady();
}

void SharePanel::createPicture(const ViewBuilder& ui) {
    const auto picture = add<Image>(ViewBuilder::texture(_data.picture));
    picture->name = "picture";
    if (_data.pictureScale) {
        // Scaling comes before centring, which depends on the final size. A picture 80 wide after
        // scaling, in a box from x 100 to 300, is centred at x 160 and then shifted to 157.
        picture->setScale(*_data.pictureScale);
        AlignUtil::centerMiddle(ui.rectangle("picture"), picture);
        picture->x -= SCALED_PICTURE_SHIFT;
    } else {
        AlignUtil::fit(ui.rectangle("picture"), picture);
    }
}

void SharePanel::onShare() {
    // The connection is checked again, as it may have changed since the button was made. The panel
    // closes even when no share call is made.
    if (Context::isFBConnected() && !Context::isRegisteredGuest()) {
        if (_data.shareType == SHARE_ZONE_UNLOCKED)
            Context::callsMap().shareUnlockZone(_data.zone);
        else if (_data.shareType == SHARE_BOOSTER_UNLOCKED)
            Context::callsMap().shareUnlockBooster(_data.helperId);
        else if (_data.shareType == SHARE_BOSS_BEATEN)
            Context::callsMap().shareBeatABoss(_data.level);
    }
    close();
}

} // namespace lumbrook
