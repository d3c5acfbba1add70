/*
 * Shows a row of stars with the bonus on offer, and reports the player's choice at the moment of
 * closing. The rate button only sets a flag and closes.
 */
#include "single/view/panels/more/RatePanel.h"

#include "core/ui/Group.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

constexpr int STAR_COUNT = 5;

} // namespace

void RatePanel::createChildren() {
    const auto ui = createCommonChildren("RatePanel", lang("panel_info_rate_title"));
    _txtBody =
        ui.label("txtBody", lang("panel_info_rate_body", langDigits(Context::config()["RATE_PANEL_BONUS"].toInt())));
    _picture = ui.decoration("picture", "panels/likeUs");
    _stars = make<Group>(Group::HORIZONTAL_LAYOUT, ui.number("stars.gap"));
    for (int i = 0; i < STAR_COUNT; ++i)
        _stars->add<Image>(ViewBuilder::texture("fullStar"));
    ui.place("stars", _stars);
    _rateButton = ui.button("rateButton", "panels/playOnButton", {this, &RatePanel::onRate}, lang("button_rate"));
    announceContentReady();
}

void RatePanel::onRate() {
    _agreedToRate = true;
    close();
}

// Every way of closing passes through here, so leaving by any way but the rate button counts as a
// refusal. The flag must therefore be set before close() is called.
void RatePanel::close(Action onClose) {
    if (_agreedToRate)
        Context::userModel().rateGame();
    else
        Context::statsController().ratingStat(false);
    Panel::close(std::move(onClose));
}

} // namespace lumbrook
