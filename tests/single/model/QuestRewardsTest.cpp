#include "single/model/quests/QuestRewards.h"

#include "platform/data/Json.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

std::string claimed(std::string_view list) {
    return json::write(toValue(QuestRewards::claimRewardsObject(QuestRewards::parseRewards(json::parse(list)))));
}

TEST(QuestRewardsTest, AListBecomesWhatTheServerIsToldOf) {
    struct Case {
        const char* list;
        const char* record;
    };
    const Case cases[] = {
        {R"([{"coins": 100}, {"spins": 2}, {"rocket": 1}])",
         R"({"coins":100,"helpers":[{"amount":1,"helper":"rocket"}],"spins":2})"},
        {R"([{"coins": 100}, {"unlimitedLives": 24}])", R"({"coins":100,"helpers":[],"unlimitedLives":24})"},
        // Boosters alone pay no coins, and keep their order.
        {R"([{"smash": 2}, {"fairy": 1}])",
         R"({"coins":0,"helpers":[{"amount":2,"helper":"smash"},{"amount":1,"helper":"fairy"}]})"},
        // A name that is no reward is left out, and an entry with two names counts both.
        {R"([{"gems": 5}, {"coins": 10, "undo": 1}])", R"({"coins":10,"helpers":[{"amount":1,"helper":"undo"}]})"},
        {"[]", R"({"coins":0,"helpers":[]})"},
        {"null", R"({"coins":0,"helpers":[]})"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(claimed(each.list), each.record) << each.list;
}

TEST(QuestRewardsTest, AMissingEntryPaysNothing) {
    const Value entries = json::parse(R"([{"id": 1, "reward": [{"coins": 5}]}, {"id": 3, "reward": [{"guide": 1}]}])");
    EXPECT_EQ(QuestRewards::find(entries, 3).reward.front().name, "guide");
    const QuestReward missing = QuestRewards::find(entries, 2);
    EXPECT_EQ(missing.id, 2);
    EXPECT_TRUE(missing.reward.empty());
}

// Each name is shown, and one that is no reward has no type.
TEST(QuestRewardsTest, ANameThatIsNoRewardIsShownWithoutAType) {
    const RewardList shown = QuestRewards::parseRewards(json::parse(R"([{"gems": 5}, {"rocket": 1}, {"spins": 2}])"));
    ASSERT_EQ(shown.size(), 3u);
    const auto described = [](const RewardEntry& entry) {
        return entry.type + "/" + entry.name + "/" + std::to_string(entry.amount);
    };
    EXPECT_EQ(described(shown[0]), "/gems/5");
    EXPECT_EQ(described(shown[1]), "helper/rocket/1");
    EXPECT_EQ(described(shown[2]), "spins/spins/2");
}

} // namespace
} // namespace lumbrook
