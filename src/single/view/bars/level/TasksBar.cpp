/*
 * Shows the picture and count of the attempt's first task and flies collected items to that
 * picture. A task update starts the flight, and its arrival plays the sparkle, disposes the item
 * and recounts. The number on show therefore trails the model: currentAmount is what the player
 * sees, while task() is the state of the game. A resize builds the whole bar again from the model.
 */
#include "single/view/bars/level/TasksBar.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/Screen.h"
#include "core/ui/ToolTip.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/events/ScoreEvent.h"
#include "single/model/GameModel.h"
#include "single/view/components/GoalLook.h"
#include "single/view/game/BoardUtils.h"

#include <fmt/format.h>

namespace lumbrook {

namespace {

constexpr Duration FLIGHT_TIME = frames(55);
constexpr Duration FADE_TIME = frames(7); // The last of the flight.
constexpr double ARRIVAL_ALPHA = 0.3;
constexpr double CARROT_SCALE = 1.7;
constexpr double NUT_GROW_SCALE = 1.2;

constexpr Duration SWELL_TIME = frames(7);
constexpr double SWELL = 1.25;
constexpr int FRAMES_PER_COUNT = 3;
constexpr Duration CHECK_TIME = seconds(0.5);

constexpr int TOOLTIP_WIDTH = 440;
constexpr Point TOOLTIP_OFFSET{-70, 80};

// The bar follows the first task alone, and there has to be one by the time setUp() runs, since
// build() reads it.
const TaskVO& task() {
    return Context::gameModel().tasks.at(0);
}

/// A point that makes a flight dip to the left before it rises.
Point dipBetween(Point start, Point target) {
    // From (300, 500) to (100, 80) the dip lies at an x of 220 to 240 and a y of 570 to 610, which
    // is below both ends.
    const double dipX = start.x - MathUtil::randomInt(60, 80);
    return {dipX, std::max(start.y, target.y) + MathUtil::randomInt(70, 110)};
}

bool isItemGoal(std::string_view type) {
    return type == TaskVO::NUT_TASK || type == TaskVO::BEE_TASK || type == TaskVO::FROG_TASK ||
           type == TaskVO::CAGE_TASK;
}

/// The goal's own key among the goals that the bar knows.
std::string goalKey(const TaskVO& goal) {
    // Colour goals are told apart by colour, item goals by type alone and the rest by type and
    // target. onTasksUpdate() puts the last form together again for its lookup, so the two have to
    // match.
    if (goal.taskType == TaskVO::COLOR_TASK)
        return goal.taskType + "_" + std::to_string(goal.color());
    if (isItemGoal(goal.taskType))
        return goal.taskType;
    return goal.taskType + "_" + goal.target.toText();
}

} // namespace

void TasksBar::setUp() {
    HintedBar::setUp();
    name = "tasksBar";
    Context::dispatcher().on(ScoreEvent::TASKS_UPDATE, this, &TasksBar::onTasksUpdate);
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &TasksBar::build);
    build();
}

void TasksBar::build() {
    disposeChildren();
    // The clip was a child of the bar and has just been disposed with the others.
    _collectClip = nullptr;
    tasksMap.clear();

    const ViewBuilder ui(this, "TasksBar");
    ui.place("support", make<Quad>(1, 1))->alpha = 0;
    _barSupport = ui.image("barSupport", "panels/uiBarsSupport");

    _icon = add<Image>(ViewBuilder::texture(GoalLook::of(task()).icon));
    _icon->alignPivot();
    AlignUtil::fit(ui.rectangle("taskIcon"), _icon, false);
    // Taken after the fit, as the size from which each swell starts.
    _iconScale = _icon->scaleX;

    _txtAmount = ui.label("txtAmount", fmt::format("{}/{}", task().achieved, task().amount));
    _taskCheck = add<Image>(ViewBuilder::texture("panels/checkedBox"));
    _taskCheck->alignPivot();
    _taskCheck->visible = false;
    LayoutManager::apply(_taskCheck, ui.key("check"));

    tasksMap[goalKey(task())] = _icon;
    // The new tick starts hidden, and this call brings it back for a goal that is already done.
    updateTasks();
}

Ref<ToolTip> TasksBar::createToolTip() const {
    const auto toolTip = make<ToolTip>(GoalLook::of(task()).text, ToolTipOptions{.fixedWidth = TOOLTIP_WIDTH});
    AlignUtil::centerTop(_barSupport, toolTip, TOOLTIP_OFFSET);
    toolTip->x = std::max(0.0, toolTip->x);
    return toolTip;
}

void TasksBar::onTasksUpdate(const ScoreEvent& event) {
    const auto& update = event.taskUpdate;
    const auto fly = [&](Ref<Texture> texture, Flight flight) {
        const auto item = make<Image>(std::move(texture));
        item->alignPivot();
        item->setPosition(globalToLocal(update.pos));
        // The board counts the item as pending until onArrival() takes it off the queue.
        if (BoardUtils* utils = BoardUtils::instance())
            utils->addPendingAnimation(item);
        flyItem(item, std::move(flight));
    };

    // Bees, frogs and cages fly their own clips.
    if (update.type == TaskVO::NUT_TASK) {
        fly(ViewBuilder::texture("bubble/nut" + std::to_string(update.color)), {.growScale = NUT_GROW_SCALE});
    } else if (update.type == TaskVO::COLOR_TASK) {
        fly(ViewBuilder::texture("bubble/components/carrot"), {.scale = CARROT_SCALE});
    } else if (!isItemGoal(update.type)) {
        // An update for a goal that is not on the bar finds no entry and flies nothing.
        const auto goal = tasksMap.find(update.type + "_" + update.target.toText());
        if (goal != tasksMap.end())
            fly(goal->second->texture(), {});
    }
}

void TasksBar::flyItem(const Ref<DisplayObject>& flyingItem, Flight flight) {
    const Ref<DisplayObject>& item = flyingItem;
    // An item without a parent has its position in the bar's space, so it joins the bar before it
    // moves on to the bar's parent.
    if (!item->parent())
        addChild(item);
    item->touchable = false;
    item->reparent(parent());
    // The centre is read in the parent's space before the pivot moves there. Setting the position
    // to that centre afterwards keeps the item from jumping when its pivot changes.
    const Point start = item->transform().apply(item->localBounds().center());
    item->alignPivot();
    item->setPosition(start);

    const Point target = AlignUtil::localToLocal(this, parent(), _icon->position()) + flight.targetOffset;
    tween(item, FLIGHT_TIME)
        .through({dipBetween(start, target), target})
        .scale(flight.scale)
        .ease(ease::QUAD_IN)
        .onComplete({this, [this, item, flight] { onArrival(*item, flight); }});
    // Runs beside the flight: it waits for 48 of the 55 frames and fades during the last 7.
    tween(item, FADE_TIME).alpha(ARRIVAL_ALPHA).delay(FLIGHT_TIME - FADE_TIME);
}

void TasksBar::onArrival(DisplayObject& item, const Flight& flight) {
    // Called even if the bar was disposed during the flight, whereas the steps after the check
    // need a living bar.
    flight.onComplete();
    if (isDisposed())
        return;
    celebrate(flight.growScale);
    item.dispose();
    updateTasks();
    // The tween's callback holds a reference to the item, so its address still serves to find it
    // in the queue after dispose().
    if (BoardUtils* utils = BoardUtils::instance())
        utils->removePendingAnimationFromQueue(&item);
}

/// Items that arrive close together share one sparkle and one swell, which each starts again.
void TasksBar::celebrate(std::optional<double> growScale) {
    if (_collectClip && !_collectClip->isDisposed()) {
        _collectClip->gotoAndPlay(1);
        // If the swell is over while the sparkle still plays, only the sparkle starts again.
        if (!isTweening(_icon))
            return;
    } else {
        _collectClip =
            Context::assetsManager().createAnimationClip("collect", "Vorividev", SetupMap::useFirstRunAtlas());
        AssetsManager::addAnimationClip(_collectClip, this, _icon->position());
    }
    // Each swell starts from the picture's own size: one taken from the size a swell had reached would end there, and
    // arrivals close together would leave the picture larger each time.
    killTweensOf(_icon);
    _icon->setScale(_iconScale);
    // The one repeat runs backwards, so the picture is at its own size again after 14 frames.
    // Without a growScale, a picture scale of 0.8 swells to 1.
    tween(_icon, SWELL_TIME).scale(growScale.value_or(_iconScale * SWELL)).repeat(1).yoyo();
}

void TasksBar::updateTasks() {
    Context::soundsManager().playSound("collect");
    const int achieved = task().achieved;
    // A count still under way stops at the number it has reached, and the new one goes on from
    // there.
    killTweensOf(this);
    // Going from 2 to 5 takes 9 frames. A model that has fallen below the number on show would
    // give a negative time, which becomes 0.
    tween(this, frames(FRAMES_PER_COUNT * std::max(0, achieved - currentAmount)))
        .property(
            "currentAmount", [this] { return currentAmount; },
            [this](double amount) {
                currentAmount = static_cast<int>(amount);
                showCurrentAmount();
            },
            achieved);

    // Only a hidden tick pops in, so further arrivals after the goal is met do not repeat the
    // effect or its sound.
    if (task().isDone() && !_taskCheck->visible) {
        // Any earlier pop is finished first, so that the new one grows to the tick's full size and
        // not to a size halfway.
        completeTweensOf(_taskCheck);
        tweenFrom(_taskCheck, CHECK_TIME).scale(0).ease(ease::BACK_OUT);
        Context::soundsManager().playSound("taskComplete");
    }
    // The tick follows the model and the count follows currentAmount, so both can be on show while
    // the last numbers run up.
    _taskCheck->visible = task().isDone();
}

// A tick that no longer holds goes at once, rather than at the next arrival.
void TasksBar::setCurrentAmount(int amount) {
    // Stopped first, or the next step of a running count would write over the amount set here.
    killTweensOf(this);
    currentAmount = amount;
    showCurrentAmount();
    // An undo that takes the goal back would otherwise leave its tick beside a count that is short of it.
    if (amount < task().amount)
        _taskCheck->visible = false;
}

void TasksBar::showCurrentAmount() {
    _txtAmount->setText(fmt::format("{}/{}", currentAmount, task().amount));
    // With an amount of 20, "19/20" is shown and "20/20" is hidden.
    _txtAmount->visible = currentAmount < task().amount;
}

} // namespace lumbrook
