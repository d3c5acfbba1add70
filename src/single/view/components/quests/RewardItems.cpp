/*
 * Builds rewards as a picture with an amount, in a large and a small form. Both items go through
 * build() and rowOf(), and differ in layout, spacing and pictures; the small one borrows the large
 * one's amount text and some of its pictures.
 */
#include "single/view/components/quests/RewardItems.h"

#include "core/ui/ViewBuilder.h"
#include "single/model/quests/QuestRewards.h"

namespace lumbrook {

namespace {

constexpr double LARGE_SPACING = 120;
constexpr double SMALL_SPACING = 72;

// A name that is no reward takes its place in a row, empty.
void build(const ViewBuilder& ui, const RewardEntry& entry, const std::string& texture) {
    if (entry.type == QuestRewards::NO_TYPE)
        return;
    const auto icon = ui.picture("icon", texture);
    // The scale is evened out first, because the shift to the left needs the final width to centre
    // the icon on the layout's x.
    icon->scaleX = icon->scaleY;
    icon->x -= icon->width() / 2;
    ui.label("txtAmount", TreasureHuntRewardItem::amountOf(entry));
}

template <class Item>
Ref<Sprite> rowOf(const RewardList& rewards, double spacing) {
    const auto row = make<Sprite>();
    row->touchable = false;
    // The index moves on for an empty entry too, so with a spacing of 72 the third item stands at
    // 144 whatever the second is.
    for (int index = 0; const RewardEntry& entry : rewards)
        row->add<Item>(entry)->x = spacing * index++;
    // Aligned once the row is full, so that the middle is that of all its items.
    row->alignPivot();
    return row;
}

} // namespace

Ref<Sprite> TreasureHuntRewardItem::createRow(const RewardList& rewards) {
    return rowOf<TreasureHuntRewardItem>(rewards, LARGE_SPACING);
}

std::string TreasureHuntRewardItem::iconOf(const RewardEntry& entry) {
    if (entry.type == QuestRewards::COINS)
        return "helpers/coin_big";
    if (entry.type == QuestRewards::UNLIMITED_LIVES)
        return "helpers/lives_big";
    // Whatever is left is found by name: "hammer" gives "helpers/hammer_big".
    return entry.type == QuestRewards::SPINS ? "dailyQuest/spins" : "helpers/" + entry.name + "_big";
}

std::string TreasureHuntRewardItem::amountOf(const RewardEntry& entry) {
    const std::string amount = langDigits(entry.amount);
    if (entry.type == QuestRewards::COINS)
        return amount;
    return entry.type == QuestRewards::UNLIMITED_LIVES ? amount + "h" : "x" + amount;
}

void TreasureHuntRewardItem::setUp() {
    Sprite::setUp();
    build({this, "TreasureHuntRewardItem"}, _entry, iconOf(_entry));
}

Ref<Sprite> DailyQuestItem::createRow(const RewardList& rewards) {
    return rowOf<DailyQuestItem>(rewards, SMALL_SPACING);
}

std::string DailyQuestItem::iconOf(const RewardEntry& entry) {
    if (entry.type == QuestRewards::COINS)
        return "dailyQuest/coin";
    // A helper has a small picture, "helpers/hammer" without the suffix; lives and spins share the
    // large item's.
    return entry.type == QuestRewards::HELPER ? "helpers/" + entry.name : TreasureHuntRewardItem::iconOf(entry);
}

void DailyQuestItem::setUp() {
    Sprite::setUp();
    build({this, "DailyQuestTooltipItem"}, _entry, iconOf(_entry));
}

} // namespace lumbrook
