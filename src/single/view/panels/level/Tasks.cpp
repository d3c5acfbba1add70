#include "single/view/panels/level/Tasks.h"

#include "core/events/ScreenEvent.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/LevelsModel.h"
#include "single/view/components/GoalLook.h"

namespace lumbrook {

Ref<Sprite> Tasks::createTaskItem(const TaskVO& task) {
    const auto item = make<Sprite>();
    const ViewBuilder ui(item, "LevelStartPanel");
    const GoalLook look = GoalLook::of(task);
    const Rectangle box = ui.rectangle("tasksGroup");
    AlignUtil::fit(Rectangle{0, 0, box.width, box.height}, item->add<Image>(ViewBuilder::texture(look.icon)), false);

    const auto text = ui.label("txtAmount", look.text);
    text->setPosition(text->position() - box.position());
    // A short text gives up the rest of its box, so that the strip can be centred by its bounds. One that had to
    // shrink to fit its line keeps the box, which would otherwise grow to the text at its full size.
    if (text->lineCount() == 1 && text->fittedFontSize() >= text->fontSize)
        text->autoSize = AutoSize::Horizontal;
    return item;
}

Tasks::Tasks(int levelNo, const std::string& layout)
    : Group(HORIZONTAL_LAYOUT, LayoutManager::ask(layout + ".tasksGroup.gap").numberOr(0)), _levelNo(levelNo) {}

void Tasks::setUp() {
    Group::setUp();
    createItems();
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &Tasks::onResize);
}

void Tasks::createItems() {
    for (const TaskVO& task : Context::levelsModel().getTasks(_levelNo))
        addChild(createTaskItem(task));
}

void Tasks::onResize() {
    disposeChildren();
    createItems();
}

} // namespace lumbrook
