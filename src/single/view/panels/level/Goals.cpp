/*
 * Lays out two rows, one for the first star's score and one for the level's tasks, and stamps each
 * as met or failed with a delayed pop. A win marks both rows as met; otherwise each follows its
 * own flag in the result. The sound is hung on the score row's stamp alone, so it plays once for
 * the two.
 */
#include "single/view/panels/level/Goals.h"

#include "core/managers/SoundsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"

namespace lumbrook {

namespace {

constexpr Duration STAMP_DELAY = seconds(1.5);
constexpr Duration STAMP_TIME = seconds(0.5);

} // namespace

void Goals::setUp() {
    Sprite::setUp();
    touchable = false;
    const LevelsModel& levels = Context::levelsModel();
    const bool isWon = _result.ending == GameModel::END_SUCCESS;
    const auto playVerdict = [this] {
        Context::soundsManager().playSound(_result.tasksDone ? "taskComplete" : "taskFailed");
    };
    const int scoreGoal = levels.getLevelThreshold(1, _result.levelNo);
    createRow("score", "scoreMode", lang("goals_scoreGoal", StringUtil::addDigitSeparators(scoreGoal)),
              isWon || _result.scoreDone)
        .onStart({this, playVerdict});
    createRow("mode", levels.getModeTexture(_result.levelNo), lang("goals_modeGoal_tasks"), isWon || _result.tasksDone);
}

// Holder, box, icon, text and stamp, from the bottom up.
Tween& Goals::createRow(const std::string& row, const std::string& icon, const std::string& text, bool isMet) {
    const ViewBuilder ui(this, "Goals");
    ui.image(row + "Holder", "panels/tasksSupport");
    ui.image(row + "Box", "panels/goalBox");
    AlignUtil::fit(ui.rectangle(row + "Icon"), add<Image>(ViewBuilder::texture(icon)), false);
    // Any row other than score writes to txtModeGoal.
    ui.label(row == "score" ? "txtScoreGoal" : "txtModeGoal", text);

    const auto stamp = ui.picture(row + "Status", isMet ? "panels/goalCompleted" : "panels/goalFailed");
    // Scaling works around the pivot, so without this the stamp would not grow from its middle.
    AlignUtil::pivotCenter(stamp);
    // Both stamps finish 2 seconds in: 1.5 of waiting and 0.5 of growth that overshoots the full
    // size and settles back.
    return tweenFrom(stamp, STAMP_TIME).scale(0).ease(ease::BACK_OUT).delay(STAMP_DELAY);
}

} // namespace lumbrook
