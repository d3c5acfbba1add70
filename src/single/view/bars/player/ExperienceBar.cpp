/*
 * Stacks a base picture, a progress meter, a star and two labels, then has one closure write level
 * and points together, at once and on each change of the player's record.
 */
#include "single/view/bars/player/ExperienceBar.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/UserModel.h"

namespace lumbrook {

void ExperienceBar::setUp() {
    BalanceBar::setUp();
    add<Image>(ViewBuilder::texture("bars/experienceBar"));
    const ViewBuilder ui(this, "ExperienceBar");
    ui.progress("xpProgress", "bars/experienceProgress", "bars/experienceMeter");
    ui.image("xpStar", "bars/experienceLevel");
    // The labels are made once, as the closure is built, and not at each refresh.
    const auto refresh = [txtLevel = ui.label("txtLevel"), txtPoints = ui.label("txtPoints")] {
        txtLevel->setText(std::to_string(Context::userModel().xpLevel()));
        txtPoints->setText(std::to_string(Context::userModel().points()));
    };
    followUserData({this, refresh});
}

} // namespace lumbrook
