#include "platform/data/Json.h"
#include "platform/net/Network.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Navigation.h"
#include "single/controller/autopop/AutoPopRules.h"
#include "single/events/MapEvent.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/ShareData.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

struct AutoPopTest : GameTest {
    void SetUp() override { start(6); }

    bool passes(std::string_view rule, int levelNo = 0, bool fbLoginRequired = false) {
        return rules.showAutoPopupPanel(Value::object({{"offer", json::parse(rule)}}), "offer", levelNo,
                                        fbLoginRequired);
    }

    AutoPopRules rules;
};

TEST_F(AutoPopTest, EachKindOfRuleKeepsItsRhythm) {
    const auto passingGames = [this](std::string_view rule) {
        std::vector<int> games;
        for (int& count = Context::gameModel().gameSessionsCounter = 0; count <= 9; ++count) {
            if (passes(rule))
                games.push_back(count);
        }
        return games;
    };
    EXPECT_EQ(passingGames(R"({"showAfterGames": 3})"), (std::vector{3, 6, 9}));
    EXPECT_EQ(passingGames(R"({"showAfterGames": 3, "showFirstAfter": 2})"), (std::vector{2, 5, 8}));
    EXPECT_EQ(passingGames(R"({"showAfterGames": 1, "showAfterMaxLevel": 7})"), std::vector<int>());
    EXPECT_EQ(passingGames(R"({"showAtLaunch": true, "showAfterGames": 1})"), std::vector{0});
    EXPECT_EQ(passingGames(R"({"showOncePerDay": true})"), std::vector<int>());

    EXPECT_TRUE(passes(R"({"showAfterLevels": [3, 6]})", 6));
    EXPECT_FALSE(passes(R"({"showAfterLevels": [3, 6]})", 3));
    EXPECT_FALSE(passes(R"({"showAfterLevels": [], "showChance": 1})", 6));
    for (const char* unset : {"false", "0", R"("")"}) {
        const std::string rule = fmt::format(R"({{"showAfterLevels": {}, "showEveryLevels": 3}})", unset);
        EXPECT_TRUE(passes(rule, 6)) << unset;
        EXPECT_FALSE(passes(fmt::format(R"({{"showAfterLevels": {}}})", unset), 6)) << unset;
    }
    EXPECT_TRUE(passes(R"({"showEveryLevels": 3})", 6));
    EXPECT_FALSE(passes(R"({"showEveryLevels": 4})", 6));

    EXPECT_TRUE(passes(R"({"showChance": 1})"));
    EXPECT_FALSE(passes(R"({"showChance": 1})", 0, true)); // A guest has no social login.
    services().network->setCondition(Network::Condition::Down);
    EXPECT_FALSE(passes(R"({"showChance": 1})"));
}

TEST_F(AutoPopTest, ADailyRuleWaitsMoreThanADayAndIsStored) {
    constexpr const char* DAILY = R"({"showChance": 1, "showOncePerDay": true})";
    EXPECT_TRUE(passes(DAILY));
    EXPECT_TRUE(usersFile()->userData()["autoPopTimeStamps"]["offer"]);
    runtime().clock().skip(86'400'000);
    EXPECT_FALSE(passes(DAILY));
    runtime().clock().skip(1);
    EXPECT_TRUE(passes(DAILY));
}

TEST_F(AutoPopTest, AZoneUnlockQueuesItsPanelsInOrderBehindAnOpenOne) {
    Value config = Context::config();
    config.set("ZONE_UNLOCK_LEVELS", Value::list({2, 6}));
    Context::registerConfig(config);
    AutoPopController::AUTO_POP = json::parse(R"({"rateGame": {"showAfterLevels": [6]}})");
    AutoPopController::clearJustLaunched();
    Context::userModel().setJustBeatLevel(6);
    openAlert(OpenAlertEvent::OFFLINE_ALERT);

    AutoPopController::registerGameEndData({.levelNo = 6, .ending = std::string(GameModel::END_SUCCESS)});
    AutoPopController::showAutoPopElements();
    runtime().step(60);

    std::vector<std::string_view> queued;
    for (const auto& event : AutoPopController::events)
        queued.push_back(event.type);
    EXPECT_THAT(queued, testing::ElementsAre("levelEndPanel", "ratePanel", "fixLevelEvent", "sharePanel",
                                             "campUpgradePanel", "triggerTutorial", "TourneyEvent:onMap"));
    EXPECT_EQ(AutoPopController::events.at(3).initObj.get<ShareData>().zone, 2);

    bool wasSent = false;
    Context::dispatcher().on(MapEvent::FIX_LEVEL, http.get(), [&wasSent] { wasSent = true; });
    AutoPopController::events = {AutoPopController::events.at(2)};
    Context::popUpManager().closeAllPanels();
    runtime().step(6);
    EXPECT_TRUE(wasSent);
}

} // namespace
} // namespace lumbrook
