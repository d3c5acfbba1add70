/*
 * Opens a bubble of rewards beside a touched object and removes it when the touch ends. attach()
 * leaves a handler on the object; the handler creates the bubble in the object's parent and places
 * it with pointAt(), which turns it round by revert() if it would cross the stage's right edge.
 */
#include "single/view/components/quests/DailyQuestTooltip.h"

#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Touch.h"
#include "single/view/components/quests/RewardItems.h"

namespace lumbrook {

namespace {

constexpr double SPACING = 70;
constexpr double TIP_OVERLAP = 6;
constexpr double GAP = 10;
constexpr double REVERTED_GAP = 50;

} // namespace

void DailyQuestTooltip::attach(Ptr<DisplayObject> object, std::vector<RewardEntry> rewards) {
    if (!object || rewards.empty())
        return;
    // The handler outlives this call, so the bubble's reference lives in shared storage that one
    // touch event fills and a later one empties.
    const auto shown = std::make_shared<Ref<DailyQuestTooltip>>();
    object->on(TouchEvent::TOUCH, object.get(), [=, target = object.get()](const TouchEvent& event) {
        const Touch* touch = event.touchOn(target);
        if (!touch || touch->phase == TouchPhase::Ended) {
            release(*shown);
        } else if (touch->phase != TouchPhase::Moved && !*shown && target->parent()) {
            *shown = target->parent()->add<DailyQuestTooltip>(rewards);
            const Rectangle bounds = target->boundsIn(target->parent());
            (*shown)->pointAt({bounds.right(), bounds.y + bounds.height / 2});
        }
    });
}

void DailyQuestTooltip::setUp() {
    Sprite::setUp();
    name = "rewardTooltip";
    touchable = false;
    const ViewBuilder ui(this, "DailyQuestTooltip");
    _support = ui.image("support", "dailyQuest/tooltip");
    _tip = ui.image("tip", "dailyQuest/tooltipTip");
    for (int index = 0; const RewardEntry& entry : _rewards)
        add<DailyQuestItem>(entry)->setPosition(ui.point("reward") + Point{SPACING * index++, 0});
    // One reward fits the plain support; three widen it by 70 * 2 = 140. The check keeps the
    // unsigned size from wrapping at zero.
    if (!_rewards.empty())
        _support->setWidth(_support->width() + SPACING * static_cast<double>(_rewards.size() - 1));
}

void DailyQuestTooltip::pointAt(Point point) {
    setPosition(point + Point{GAP, -height() / 2});
    if (boundsIn(nullptr).right() > AlignUtil::STAGE_WIDTH) {
        revert();
        // Width is measured after the tip has moved. From point.x + 10 the bubble goes back by its
        // width and 50, so its origin ends at point.x - width - 40.
        x -= width() + REVERTED_GAP;
    }
}

void DailyQuestTooltip::revert() {
    _tip->scaleX = -1;
    _tip->x = _support->x + _support->width() + _tip->width() - TIP_OVERLAP;
    addChild(_tip);
}

} // namespace lumbrook
