/*
 * Turns a goal's type into a picture and a translated text that carries the amount.
 */
#include "single/view/components/GoalLook.h"

#include "core/ui/ViewBuilder.h"
#include "single/model/vos/TaskVO.h"

#include <map>

namespace lumbrook {

namespace {

const std::map<std::string_view, std::string> ITEM_NAMES{
    {TaskVO::NUT_TASK, "nut"},
    {TaskVO::BEE_TASK, "bee"},
    {TaskVO::FROG_TASK, "frog"},
    {TaskVO::CAGE_TASK, "cage"},
};

} // namespace

GoalLook GoalLook::of(const TaskVO& task) {
    // All colours share one picture and differ in text: colour 3 takes "tooltip_task_bubble3".
    if (task.taskType == TaskVO::COLOR_TASK)
        return {"tasks/carrot", lang("tooltip_task_bubble" + std::to_string(task.color()), task.amount)};
    const auto known = ITEM_NAMES.find(task.taskType);
    // A type outside the table goes by its target's text, for picture and tooltip alike.
    const std::string item = known == ITEM_NAMES.end() ? task.target.toText() : known->second;
    return {"tasks/" + item, lang("tooltip_task_" + item, task.amount)};
}

} // namespace lumbrook
