#include "single/model/social/FriendsModel.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/LayoutManager.h"
#include "core/ui/Button.h"
#include "core/utils/AlignUtil.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/net/Network.h"
#include "single/controller/Navigation.h"
#include "single/events/UserEvent.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/ShareData.h"
#include "single/view/GameApp.h"
#include "single/view/components/social/HighScores.h"
#include "single/view/components/social/MapHighScores.h"
#include "single/view/components/social/SocialParts.h"
#include "single/view/panels/social/SharePanel.h"
#include "single/view/panels/social/TopPassedSlot.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

struct FriendsTest : GameTest {
    void SetUp() override {
        start(3);
        Context::userModel().user()->username = "Me Myself";
        Context::userModel().user()->highScores.set(3, 500);
        model().loadGameFriends(json::parse(R"([
            {"userId": "2", "username": "bea b", "levelNums": [3, 1], "highScores": [500, 200], "sendLifeCooldown": 600},
            {"userId": "1", "username": "Cy", "levelNums": [3], "highScores": [500], "sendLifeCooldown": 601},
            {"userId": "3", "username": "Al", "levelNums": [1, 2, 4], "highScores": [100, 0, 300]},
            {"userId": "4", "username": "Odd", "levelNums": [0, -7, 2000000000, 1.5, "x"], "highScores": [9, 9, 9, 9, 9]},
            {"username": "Nobody"}, null])"));
    }

    static FriendsModel& model() { return Context::friendsModel(); }

    static std::string names(const FriendsModel::Friends& friends) {
        std::string text;
        for (const Ref<FriendVO>& who : friends)
            text += who->firstName() + " ";
        return text;
    }
};

// The strip of a level's scores asks a guest to connect, and offline leaves nothing to press.
TEST_F(FriendsTest, TheScoreStripAsksAGuestToConnectAndOfflineHidesItsButton) {
    const auto textOf = [](const Ref<Sprite>& strip, const char* name) {
        const auto field = as<TextField>(strip->childByName(name));
        return field ? field->text() : std::string("(none)");
    };
    {
        const auto strip = Context::root().add<HighScores>(3);
        EXPECT_EQ(textOf(strip, "txtFacebook"), lang("highScores_facebook"));
        ASSERT_TRUE(strip->childByName("facebookButton"));
        EXPECT_TRUE(strip->childByName("facebookButton")->visible);
        strip->dispose();
    }
    services().network->setCondition(Network::Condition::Down);
    {
        const auto strip = Context::root().add<HighScores>(3);
        EXPECT_EQ(textOf(strip, "txtOffline"), lang("highScores_offline"));
        ASSERT_TRUE(strip->childByName("facebookButton"));
        EXPECT_FALSE(strip->childByName("facebookButton")->visible);
        strip->dispose();
    }
    services().network->setCondition(Network::Condition::Up);
}

TEST_F(FriendsTest, RanksFriendsBeforeThePlayerAndIgnoresUnsoundLevels) {
    EXPECT_EQ(names(model().gameFriends()), "Al Cy Odd bea ");
    EXPECT_EQ(names(model().getTopScoresProvider(3)), "Cy bea Me ");
    EXPECT_EQ(names(model().getMapHighscoresProvider()), "Al Cy bea Me ");
    EXPECT_EQ(names(model().getTopScoresProvider(3, false)), "Cy bea ");
    EXPECT_EQ(names(model().getMapHighscoresProvider(false)), "Al Cy bea ");
    EXPECT_EQ(names(model().getLevelFriends(3)), "Cy bea ");
    EXPECT_EQ(model().getFriendById("3")->levelsWon(), 2);
    EXPECT_EQ(model().getLevelOpponent(2), nullptr);

    const Ref<FriendVO> opponent = model().getTopScoresProvider(2, false, true).at(0);
    EXPECT_TRUE(opponent->isFake);
    EXPECT_EQ(model().getBestScore(opponent->userId, 2), opponent->highScores.at(2));
}

TEST_F(FriendsTest, MyselfIsThePlayersWholeRecordTakenAgainByTheListsThatShowIt) {
    UserVO& player = *Context::userModel().user();
    player.xpLevel = 7;
    player.levelStars.set(3, 2);
    EXPECT_EQ(model().myself()->xpLevel, 1) << "taken when the friends were loaded";
    model().getTopScoresProvider(3);
    const Ref<FriendVO> first = model().myself();
    EXPECT_EQ(first->userId, Context::userModel().userId());
    EXPECT_EQ(first->xpLevel, 7);
    EXPECT_EQ(first->levelStars.at(3), 2);
    EXPECT_EQ(first->highScores.at(3), 500);
    // A guest's record has no name; the rows that show the player say the one the game gives a guest.
    first->username.clear();
    EXPECT_EQ(FriendsModel::shownFirstName(*first), Context::userModel().shownName());
    EXPECT_FALSE(FriendsModel::shownFirstName(*first).empty());

    player.highScores.set(3, 900);
    EXPECT_EQ(model().myself(), first) << "a snapshot until a list takes the player again";
    EXPECT_EQ(model().getBestScore(first->userId, 3), 500);
    model().getTopScoresProvider(3, false);
    EXPECT_EQ(model().myself(), first);
    model().getMapHighscoresProvider();
    EXPECT_NE(model().myself(), first);
    EXPECT_EQ(model().getBestScore(first->userId, 3), 900);
    EXPECT_EQ(model().getFriendById(first->userId), model().myself());

    const Ref<FriendVO> second = model().myself();
    model().loadGameFriends(Value());
    EXPECT_EQ(model().myself(), second) << "no list, nothing taken";
    model().loadGameFriends(json::parse(R"([{"userId": "9", "currentDailyQuest": 4, "xpLevel": 3}])"));
    EXPECT_NE(model().myself(), second);
    EXPECT_EQ(model().getFriendById("9")->currentDailyQuest, 4);
    EXPECT_EQ(model().getFriendById("9")->xpLevel, 3);
}

TEST_F(FriendsTest, WaitsCountRealTimeAndEndWithOneEvent) {
    int events = 0;
    Context::dispatcher().on(UserEvent::FRIENDS_LIVES_SENT, http.get(), [&events] { ++events; });
    model().sendLife({"1", "2", "unknown"});
    runtime().step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(std::exchange(events, 0), 1);
    EXPECT_FALSE(FriendsModel::canSendLife(model().getFriendById("2")));

    runtime().clock().skip(600'000);
    runtime().step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(FriendsModel::canSendLife(model().getFriendById("1")));
}

TEST_F(FriendsTest, ThePlayersRowClimbsToItsRank) {
    Context::userModel().user()->highScores.set(3, 600);
    openPanel(OpenPanelEvent::TOP_PASSED_PANEL, GameEndData{.levelNo = 3});
    runtime().step(60);

    const auto column = as<Sprite>(Context::popUpManager().panels().at(0)->childAt(1));
    std::map<double, int> ranks;
    for (const Ref<DisplayObject>& row : column->children())
        ranks[row->y] = as<TopPassedSlot>(row)->rank();
    EXPECT_THAT(std::vector(std::views::values(ranks).begin(), std::views::values(ranks).end()),
                testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    const FriendsModel::Friends scores = model().getTopScoresProvider(3, true, true);
    const int rank = as<TopPassedSlot>(column->children().back())->rank();
    EXPECT_TRUE(FriendsModel::isMyself(*scores.at(rank - 1)));
    EXPECT_LE(rank, 5) << "both friends were passed";

    const Panel& panel = *Context::popUpManager().panels().at(0);
    for (const char* nearTheRight : {"header", "closeButton"}) {
        const auto part = panel.childByName(nearTheRight);
        ASSERT_TRUE(part) << nearTheRight;
        EXPECT_DOUBLE_EQ(part->x, AlignUtil::STAGE_WIDTH - part->width() / 2 - 100) << nearTheRight;
    }
    const std::pair<const char*, double> stars[]{{"star1", -70}, {"star2", 0}, {"star3", 85}};
    for (const auto& [name, offset] : stars) {
        const auto star = panel.childByName(name);
        ASSERT_TRUE(star) << name;
        EXPECT_DOUBLE_EQ(star->x, AlignUtil::screenCenter().x - star->width() / 2 + offset) << name;
    }
    EXPECT_EQ(panel.childByName("support")->width(), AlignUtil::STAGE_WIDTH);
}

TEST_F(FriendsTest, TheLadderSlidesOffLeavingItsToggleAndBack) {
    const auto ladder = make<MapHighScores>();
    Context::layersManager().addChild(ladder, LayersManager::TOP_LAYER);
    const auto toggle = as<Button>(ladder->childByName("highscoreToggle"));
    ASSERT_TRUE(toggle);
    const double support = ladder->childByName("support")->width();
    EXPECT_DOUBLE_EQ(ladder->x, AlignUtil::STAGE_WIDTH - support + 15);

    const auto press = [&toggle] {
        const Point middle = toggle->boundsIn(nullptr).center();
        Context::stage().touch(TouchPhase::Began, middle);
        Context::stage().touch(TouchPhase::Ended, middle);
    };
    press();
    runtime().step(29);
    EXPECT_LT(ladder->x, AlignUtil::STAGE_WIDTH - toggle->width() + 25);
    runtime().step(1);
    EXPECT_DOUBLE_EQ(ladder->x, AlignUtil::STAGE_WIDTH - toggle->width() + 25);
    press();
    runtime().step(30);
    EXPECT_DOUBLE_EQ(ladder->x, AlignUtil::STAGE_WIDTH - support + 15);
}

// A picture fitted into its box sits in the box's middle; one at its own scale stands 3 units left of it.
TEST_F(FriendsTest, TheSharePanelsPictureSitsInItsBox) {
    for (const ShareData& data : {ShareData::zoneUnlocked(2), ShareData::boosterUnlocked("rocket")}) {
        SCOPED_TRACE(data.picture);
        openPanel(OpenPanelEvent::SHARE_PANEL, data);
        runtime().step(60);
        const auto panel = Context::popUpManager().getPanel<SharePanel>();
        ASSERT_TRUE(panel);
        const auto picture = panel->childByName("picture");
        ASSERT_TRUE(picture);
        const Rectangle box = LayoutManager::askRectangle("SharePanel.picture");
        const double shift = data.pictureScale ? 3 : 0;
        EXPECT_NEAR(picture->bounds().center().x, box.center().x - shift, 0.01);
        EXPECT_NEAR(picture->bounds().center().y, box.center().y, 0.01);
        Context::popUpManager().closeAllPanels();
        runtime().step(60);
    }
}

TEST_F(FriendsTest, APanelThatNeverOpensLeavesTheOthersDimmed) {
    openAlert(OpenAlertEvent::OFFLINE_ALERT);
    openPanel(OpenPanelEvent::TOP_PASSED_PANEL, GameEndData{.levelNo = 9});
    runtime().step(60);
    EXPECT_THAT(openPanels(), testing::ElementsAre("offlineAlert"));
    EXPECT_EQ(Context::popUpManager().lockingPanelsNo(), 1);
}

TEST_F(FriendsTest, PhotosThatFailOrComeLateDoNoHarm) {
    const auto row = make<Sprite>();
    const ViewBuilder ui(row, "MapFriend");
    const std::string content = launch->server()->url() + "/content/v1/assets/";
    const std::string onDisk = "file://" + services().files->package.locate("assets/graphics/f_logo.png").string();
    std::vector<Ref<Image>> spoilt;
    for (const std::string& address : {onDisk, content + "nothing.png", content + "mobileData.bin"})
        spoilt.push_back(addPortrait(ui, "picture", address));
    const Ref<Image> gone = addPortrait(ui, "picture", content + "graphics/friends/fox.png");
    gone->dispose();
    spoilt.push_back(gone);
    const Ref<Image> sound = addPortrait(ui, "picture", content + "graphics/friends/owl.png");
    runtime().step(3);

    const Ref<Texture> silhouette = ViewBuilder::texture("anonymous");
    for (const Ref<Image>& portrait : spoilt)
        EXPECT_EQ(portrait->texture(), silhouette);
    EXPECT_NE(sound->texture(), silhouette);
}

} // namespace
} // namespace lumbrook
