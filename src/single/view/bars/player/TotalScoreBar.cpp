/*
 * Puts a translated caption and the score over the bar's picture. The caption is written once, the
 * score at once and again on each change of the player's record.
 */
#include "single/view/bars/player/TotalScoreBar.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/UserModel.h"

namespace lumbrook {

void TotalScoreBar::setUp() {
    BalanceBar::setUp();
    add<Image>(ViewBuilder::texture("bars/totalScoreBar"));
    const ViewBuilder ui(this, "TotalScoreBar");
    const auto txtScore = ui.label("txtTotalScore");
    ui.label("lblTotalScore", lang("totalScore_label"));
    followUserData({this, [txtScore] { txtScore->setText(std::to_string(Context::userModel().getOverallScore())); }});
}

} // namespace lumbrook
