/*
 * Titles the profile panel with the player's username, adds one character picture and announces
 * its content ready.
 */
#include "single/view/panels/ProfilePanel.h"

#include "single/controller/Context.h"
#include "single/model/UserModel.h"

namespace lumbrook {

void ProfilePanel::createChildren() {
    const auto ui = createCommonChildren("ProfilePanel", Context::userModel().username());
    ui.decoration("character", "panels/char3");
    announceContentReady();
}

} // namespace lumbrook
