/*
 * Builds the goals pop-up: a frame titled after the level's mode, with the goal list fitted to its
 * support. One dismiss action serves both ways out, the timer and the end of a touch, and passes
 * the opener's onClose on to close().
 */
#include "single/view/alerts/level/LevelGoalAlert.h"

#include "core/utils/AlignUtil.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/LevelsModel.h"
#include "single/view/panels/level/Tasks.h"

namespace lumbrook {

namespace {

constexpr Duration SHOW_TIME = frames(90);
constexpr Duration TOUCH_DELAY = frames(10); // The touch that opened it must not close it.
constexpr double GOALS_SHARE = 0.94;         // Of their support, at most.

} // namespace

void LevelGoalAlert::createChildren() {
    const auto data = initObj.get<Data>();
    const auto ui = createFrame("LevelGoalAlert", lang("goal_" + Context::levelsModel().getMode(data.levelNo)));
    const auto tasksSupport = ui.image("tasksSupport", "panels/tasksSupport");
    AlignUtil::fit(tasksSupport, add<Tasks>(data.levelNo, "LevelGoalAlert"), true, GOALS_SHARE);
    Alert::createChildren();

    const Action dismiss{this, [this, onClose = data.onClose] { close(onClose); }};
    const auto onTouch = [dismiss](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Ended)
            dismiss();
    };
    delayedCall(SHOW_TIME, dismiss);
    // The listener sits on the stage, so a touch need not hit the alert. One that ends within the
    // first 10 frames goes unnoticed.
    delayedCall(TOUCH_DELAY, {this, [this, onTouch] { Context::stage().on(TouchEvent::TOUCH, this, onTouch); }});
}

} // namespace lumbrook
