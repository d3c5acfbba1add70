/*
 * Draws one step from its reward list and swaps the picture when the step is passed or missed.
 * Both changes also end its touches, and with them the tooltip attached in setUp().
 */
#include "single/view/components/quests/DailyQuestRewardItem.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/Filters.h"
#include "platform/display/Image.h"
#include "single/model/quests/QuestRewards.h"
#include "single/view/components/quests/DailyQuestTooltip.h"
#include "single/view/components/quests/RewardItems.h"

namespace lumbrook {

std::string DailyQuestRewardItem::iconOf(const RewardList& rewards) {
    if (rewards.size() > 1)
        return "dailyQuest/treasure";
    // An empty list is tested first, as front() needs an entry.
    if (rewards.empty() || rewards.front().type == QuestRewards::NO_TYPE)
        return "dailyQuest/empty";
    return DailyQuestItem::iconOf(rewards.front());
}

void DailyQuestRewardItem::setUp() {
    Sprite::setUp();
    name = "dailyQuestStep" + std::to_string(_reward.id);
    const ViewBuilder ui(this, "DailyQuestRewardItem");
    _icon = ui.picture("icon", iconOf(_reward.reward));
    // Width takes the height's scale, which keeps the proportions; the pivot is then centred, so
    // the layout's point is the icon's middle.
    _icon->scaleX = _icon->scaleY;
    _icon->alignPivot();
    _icon->setPosition(ui.point("icon"));
    DailyQuestTooltip::attach(ref(this), _reward.reward);
}

void DailyQuestRewardItem::setMissed() {
    // A saturation of -1 turns the icon grey under the cross.
    _icon->colorFilter = ColorMatrixFilter().adjustSaturation(-1);
    ViewBuilder(this, "DailyQuestRewardItem").decoration("cross", "dailyQuest/missed");
    touchable = false;
}

void DailyQuestRewardItem::setPassed() {
    // The tick takes over _icon, so the member never points at the released picture.
    release(_icon);
    _icon = ViewBuilder(this, "DailyQuestRewardItem").picture("passed", "dailyQuest/passed");
    touchable = false;
}

} // namespace lumbrook
