/*
 * Covers the friends model and the views that show it: score strips, ladder, avatars, the panels
 * for passing friends, sharing, sending lives and gifts. The fixture starts a game and loads a
 * small friend list with ties, waits and broken entries on purpose; the cases then read the
 * model's ranked lists or open a panel, step the frames and inspect its children by name or
 * position. The player stands in those lists as a snapshot, renewed when a list that includes the
 * player is built. Waits run on the clock, movements on frames, so the exact number of steps
 * matters in many cases.
 */
#include "single/model/social/FriendsModel.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/StorageManager.h"
#include "core/ui/Button.h"
#include "core/utils/AlignUtil.h"
#include "platform/data/Json.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/net/Network.h"
#include "platform/tween/Tween.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Navigation.h"
#include "single/events/UserEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/LevelVO.h"
#include "single/model/vos/MessageVO.h"
#include "single/model/vos/ShareData.h"
#include "single/view/GameApp.h"
#include "single/view/components/social/HighScores.h"
#include "single/view/components/social/MapFriend.h"
#include "single/view/components/social/MapHighScores.h"
#include "single/view/components/social/SendLifeControl.h"
#include "single/view/components/social/SocialParts.h"
#include "single/view/panels/social/GiftItem.h"
#include "single/view/panels/social/GiftsPanel.h"
#include "single/view/panels/social/MessageItem.h"
#include "single/view/panels/social/SendLifeItem.h"
#include "single/view/panels/social/SendLivesPanel.h"
#include "single/view/panels/social/SharePanel.h"
#include "single/view/panels/social/TopPassedPanel.h"
#include "single/view/panels/social/TopPassedSlot.h"
#include "standin/sandbox/SandboxHost.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

struct FriendsTest : GameTest {
    void SetUp() override {
        start(3);
        Context::userModel().user()->username = "Me Myself";
        Context::userModel().user()->highScores.set(3, 500);
        // Level numbers and scores pair by position: bea has 500 on level 3 and 200 on level 1.
        // The two waits, 600 and 601 seconds, lie one second apart so that a single tick can end
        // both. Odd has a score for each level number, none of them usable, and the last two
        // entries have no id.
        model().loadGameFriends(json::parse(R"([
            {"userId": "2", "username": "bea b", "levelNums": [3, 1], "highScores": [500, 200], "sendLifeCooldown": 600},
            {"userId": "1", "username": "Cy", "levelNums": [3], "highScores": [500], "sendLifeCooldown": 601},
            {"userId": "3", "username": "Al", "levelNums": [1, 2, 4], "highScores": [100, 0, 300]},
            {"userId": "4", "username": "Odd", "levelNums": [0, -7, 2000000000, 1.5, "x"], "highScores": [9, 9, 9, 9, 9]},
            {"username": "Nobody"}, null])"));
    }

    static FriendsModel& model() { return Context::friendsModel(); }

    // Looks through the whole tree, depth first: a child's own name, then all that is below it,
    // before its next sibling. The result is null when nothing bears the name.
    static Ref<DisplayObject> find(const Sprite& within, std::string_view name) {
        for (const Ref<DisplayObject>& child : within.children()) {
            if (child->name == name)
                return child;
            if (const auto sprite = as<Sprite>(child))
                if (auto found = find(*sprite, name))
                    return found;
        }
        return nullptr;
    }

    // Leaves a space after each name, the last one too, so expected texts end in a space.
    static std::string names(const FriendsModel::Friends& friends) {
        std::string text;
        for (const Ref<FriendVO>& who : friends)
            text += who->firstName() + " ";
        return text;
    }
};

// The strip of a level's scores asks a guest to connect, and offline leaves nothing to press.
TEST_F(FriendsTest, TheScoreStripAsksAGuestToConnectAndOfflineHidesItsButton) {
    // A missing field gives a text that no strip would show, so the comparison fails readably
    // instead of following a null.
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
    // The network goes down before the second strip is built, as the text and the button are
    // checked on a strip that starts offline.
    services().network->setCondition(Network::Condition::Down);
    {
        const auto strip = Context::root().add<HighScores>(3);
        EXPECT_EQ(textOf(strip, "txtFacebook"), lang("highScores_offline"));
        ASSERT_TRUE(strip->childByName("facebookButton"));
        // The button is still a child of the strip and is merely hidden.
        EXPECT_FALSE(strip->childByName("facebookButton")->visible);
        strip->dispose();
    }
    // Puts the connection back, as the network service belongs to the running game and not to the
    // strip.
    services().network->setCondition(Network::Condition::Up);
}

TEST_F(FriendsTest, RanksFriendsBeforeThePlayerAndIgnoresUnsoundLevels) {
    // Names sort by character code, so the lower-case bea comes after the capitals. The entry
    // without an id and the null are gone.
    EXPECT_EQ(names(model().gameFriends()), "Al Cy Odd bea ");
    // All three have 500 on level 3, so Cy and bea come by name and the player last.
    EXPECT_EQ(names(model().getTopScoresProvider(3)), "Cy bea Me ");
    // Here the highest level decides: Al has reached 4, the others 3. Odd has no sound level and
    // is left out.
    EXPECT_EQ(names(model().getMapHighscoresProvider()), "Al Cy bea Me ");
    EXPECT_EQ(names(model().getTopScoresProvider(3, false)), "Cy bea ");
    EXPECT_EQ(names(model().getMapHighscoresProvider(false)), "Al Cy bea ");
    EXPECT_EQ(names(model().getLevelFriends(3)), "Cy bea ");
    // Al has scores on levels 1, 2 and 4, but the 0 on level 2 is no win. It makes Al no opponent
    // on that level either.
    EXPECT_EQ(model().getFriendById("3")->levelsWon(), 2);
    EXPECT_EQ(model().getLevelOpponent(2), nullptr);

    // The last argument brings in the level's own opponents. No friend has scored on level 2 and
    // the player is left out, so the first entry must be one of them.
    const Ref<FriendVO> opponent = model().getTopScoresProvider(2, false, true).at(0);
    EXPECT_TRUE(opponent->isFake);
    EXPECT_EQ(model().getBestScore(opponent->userId, 2), opponent->highScores.at(2));
}

// Without level numbers the lists are already by level, and every one of them is kept.
TEST_F(FriendsTest, AnEntryWithoutLevelNumbersKeepsAllItsListsByLevel) {
    // The place in each list is the level, counted from 1. The null keeps its place, so 500
    // belongs to level 3 and does not move up to 2; lists shorter than the others simply end
    // earlier.
    const FriendVO who(json::parse(R"({"userId": "9", "highScores": [200, null, 500], "levelStars": [1, 0, 3],
        "levelFails": [0, 2], "fuuuFactor": [4], "levelWins": [1, 0, 1]})"));
    EXPECT_EQ(who.levelsReached(), 3);
    EXPECT_EQ(who.highScores.at(3), 500);
    EXPECT_EQ(who.levelStars.at(3), 3);
    EXPECT_EQ(who.levelStars.at(1), 1);
    EXPECT_EQ(who.levelFails.at(2), 2);
    EXPECT_EQ(who.fuuuFactor.at(1), 4);
    EXPECT_EQ(who.levelWins.at(3), 1);
}

TEST_F(FriendsTest, MyselfIsThePlayersWholeRecordTakenAgainByTheListsThatShowIt) {
    // A reference to the live record, so the changes below reach the player but not the snapshot
    // taken earlier.
    UserVO& player = *Context::userModel().user();
    player.xpLevel = 7;
    player.levelStars.set(3, 2);
    EXPECT_EQ(model().myself()->xpLevel, 1) << "taken when the friends were loaded";
    // The list is built for its effect: it includes the player and so takes a new snapshot.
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
    // A list without the player has no need of the record, so the snapshot stays the same object.
    model().getTopScoresProvider(3, false);
    EXPECT_EQ(model().myself(), first);
    model().getMapHighscoresProvider();
    EXPECT_NE(model().myself(), first);
    EXPECT_EQ(model().getBestScore(first->userId, 3), 900);
    // The player's own id leads to the snapshot, not to a second copy.
    EXPECT_EQ(model().getFriendById(first->userId), model().myself());

    const Ref<FriendVO> second = model().myself();
    // An empty value is no list and leaves all as it was, whereas a list, even of one friend,
    // takes the player again.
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
    // Friends 1 and 2 still have to wait and are dropped, and the unknown id is passed over. The
    // one event comes from the request itself and tells the views to look again.
    model().sendLife({"1", "2", "unknown"});
    runtime().step(2 * FRAMES_PER_SECOND);
    // Reads the count and sets it back to 0, so that the check below sees the later events alone.
    EXPECT_EQ(std::exchange(events, 0), 1);
    EXPECT_FALSE(FriendsModel::canSendLife(model().getFriendById("2")));

    // The clock jumps without running frames. About 598 and 599 seconds are left by now, so the
    // next tick ends both waits at once and one event serves the two. A wait counted in ticks
    // would hardly have moved.
    runtime().clock().skip(600'000);
    runtime().step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(FriendsModel::canSendLife(model().getFriendById("1")));
}

// A strip's or a ladder's button always asks the model, which drops a friend who has to wait and tells every view
// to look again; an avatar does nothing while its friend waits.
TEST_F(FriendsTest, ASendLifeButtonShownForAFriendWhoWaitsAsksTheModelUnlessItIsAnAvatars) {
    // The third argument of the control is the difference: false is the strip or ladder, which
    // passes the tap on to the model; true is the avatar, which looks at the wait first and stays
    // as it is.
    const struct {
        bool asksFirst;
        int events;
        bool isButtonShown;
    } cases[] = {{false, 1, false}, {true, 0, true}};
    for (const auto& each : cases) {
        const Ref<FriendVO> al = model().getFriendById("3");
        // The friend must be free while the control is built, or there would be no visible button
        // to tap. The round before has also left a wait of 100.
        al->sendLifeCooldown = 0;
        const auto control = make<SendLifeControl>(al, "HighScoresItem", each.asksFirst);
        Context::layersManager().addChild(control, LayersManager::TOP_LAYER);
        const auto button = as<Button>(control->childByName("sendLifeButton"));
        ASSERT_TRUE(button && button->visible);
        al->sendLifeCooldown = 100; // A wait that began elsewhere, of which the control has heard nothing.
        int events = 0;
        Context::dispatcher().on(UserEvent::FRIENDS_LIVES_SENT, http.get(), [&events] { ++events; });
        const Point middle = button->boundsIn(nullptr).center();
        Context::stage().touch(TouchPhase::Began, middle);
        Context::stage().touch(TouchPhase::Ended, middle);
        EXPECT_EQ(events, each.events) << each.asksFirst;
        EXPECT_EQ(button->visible, each.isButtonShown) << each.asksFirst;
        // The listener refers to a counter of this round, so it must go before the round ends; it
        // would also be called again in the next one.
        Context::dispatcher().off(UserEvent::FRIENDS_LIVES_SENT, http.get());
        control->dispose();
    }
}

// The silhouette is shrunk evenly into the given share of the frame and centred on it.
TEST_F(FriendsTest, AnAvatarsSilhouetteIsShrunkEvenlyIntoItsFrame) {
    const auto avatar = make<MapFriend>(model().getFriendById("3"));
    // Frame and picture are both measured in the avatar's own space, so that their sizes and
    // middles can be compared.
    const Rectangle frame = avatar->childByName("frame")->boundsIn(avatar.get());
    const double share = LayoutManager::ask("MapFriend.picture.fit").toNumber();
    ASSERT_GT(share, 0);
    ASSERT_LT(share, 1);
    const Rectangle shown = avatar->childByName("picture")->boundsIn(avatar.get());
    // The smaller side of the frame sets the size. A frame of 100 by 80 with a share of 0.5 would
    // give a picture whose longer side is 40.
    const double side = std::min(frame.width, frame.height) * share;
    constexpr double HALF_UNIT = 0.5; // Places are whole units.
    EXPECT_NEAR(std::max(shown.width, shown.height), side, HALF_UNIT);
    EXPECT_NEAR(shown.center().x, frame.center().x, HALF_UNIT);
    EXPECT_NEAR(shown.center().y, frame.center().y, HALF_UNIT);
}

// On one score friends come in name order, then the level's opponents, then the player; a friend without that
// score is left out.
TEST_F(FriendsTest, EqualScoresRankFriendsThenOpponentsThenThePlayer) {
    const Ref<LevelVO> level = Context::levelsModel().getLevel(2);
    ASSERT_TRUE(level && !level->fakeFriends.empty());
    // The score of a real opponent of the level is used for everyone, which forces a tie between
    // friends, opponent and player.
    const FakeFriend& opponent = level->fakeFriends.front();
    const Value score = Value::List{opponent.score};
    // The friends are given out of name order, so the order in the result comes from sorting.
    // Bob's score is a bare 0 and not a list, so Bob has none on this level.
    model().loadGameFriends(Value::List{
        Value::object({{"userId", "z"}, {"username", "Zed"}, {"levelNums", Value::List{2}}, {"highScores", score}}),
        Value::object({{"userId", "b"}, {"username", "Bob"}, {"levelNums", Value::List{2}}, {"highScores", 0}}),
        Value::object({{"userId", "a"}, {"username", "Amy"}, {"levelNums", Value::List{2}}, {"highScores", score}})});
    Context::userModel().user()->highScores.set(2, opponent.score);

    std::vector<std::string> ids;
    for (const Ref<FriendVO>& who : model().getTopScoresProvider(2, true, true)) {
        // Other opponents of the level have other scores and are not part of the tie, so they are
        // passed over.
        if (who->highScores.at(2) == opponent.score)
            ids.push_back(who->userId);
    }
    EXPECT_THAT(ids, testing::ElementsAre("a", "z", opponent.userId, Context::userModel().userId()));
    // Amy comes first among the equals and is therefore the one to beat.
    EXPECT_EQ(model().getLevelOpponent(2)->userId, "a");
    EXPECT_EQ(model().getLevelOpponent(7), nullptr);
}

// The wait is the config's hours in seconds, and each tick takes off the whole seconds since the one before.
TEST_F(FriendsTest, AWaitStartsAtTheConfigsHoursAndTicksOffRoundedSeconds) {
    ASSERT_EQ(Context::config()["SEND_LIFE_COOLDOWN"].toNumber(), 24);
    model().sendLifeCooldown({"3", "nobody"});
    const Ref<FriendVO> who = model().getFriendById("3");
    // 24 hours are 24 * 3600 = 86400 seconds. The id without a friend is passed over.
    EXPECT_EQ(who->sendLifeCooldown, 86400);
    // One second of frames brings the wait to a tick, so that the next difference starts from
    // there.
    runtime().step(FRAMES_PER_SECOND);
    const int before = who->sendLifeCooldown;
    // The second of frames that follows is taken off the jump, so 600.4 seconds pass in all and
    // count as 600.
    runtime().clock().skip(600'400 - 1000);
    runtime().step(FRAMES_PER_SECOND);
    EXPECT_EQ(before - who->sendLifeCooldown, 600);
    // Here 1.6 seconds pass and count as 2, which makes 602 together.
    runtime().clock().skip(1600 - 1000);
    runtime().step(FRAMES_PER_SECOND);
    EXPECT_EQ(before - who->sendLifeCooldown, 602);
}

TEST_F(FriendsTest, ThePlayersRowClimbsToItsRank) {
    // With 600 the player is ahead of both friends, who have 500.
    Context::userModel().user()->highScores.set(3, 600);
    openPanel(OpenPanelEvent::TOP_PASSED_PANEL, GameEndData{.levelNo = 3});
    runtime().step(60);

    const auto column = as<Sprite>(Context::popUpManager().panels().at(0)->childAt(1));
    // Keyed by height, so the ranks are read from top to bottom whatever the order of the
    // children. Two rows at one height would fall together and leave fewer than seven.
    std::map<double, int> ranks;
    for (const Ref<DisplayObject>& row : column->children())
        ranks[row->y] = as<TopPassedSlot>(row)->rank();
    EXPECT_THAT(std::vector(std::views::values(ranks).begin(), std::views::values(ranks).end()),
                testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    const FriendsModel::Friends scores = model().getTopScoresProvider(3, true, true);
    // The player's row is the last child wherever it has climbed to. Its rank counts from 1, hence
    // the step back by one in the list.
    const int rank = as<TopPassedSlot>(column->children().back())->rank();
    EXPECT_TRUE(FriendsModel::isMyself(*scores.at(rank - 1)));
    // Two of the seven rows belong to friends who scored less, so the fifth place is the lowest
    // possible.
    EXPECT_LE(rank, 5) << "both friends were passed";

    const Panel& panel = *Context::popUpManager().panels().at(0);
    for (const char* nearTheRight : {"header", "closeButton"}) {
        const auto part = panel.childByName(nearTheRight);
        ASSERT_TRUE(part) << nearTheRight;
        // Puts the middle of the part 100 units from the right edge of the stage, whatever its
        // width.
        EXPECT_DOUBLE_EQ(part->x, AlignUtil::STAGE_WIDTH - part->width() / 2 - 100) << nearTheRight;
    }
    const std::pair<const char*, double> stars[]{{"star1", -70}, {"star2", 0}, {"star3", 85}};
    for (const auto& [name, offset] : stars) {
        const auto star = panel.childByName(name);
        ASSERT_TRUE(star) << name;
        // Each star is centred on the screen's middle plus its offset, which is not the same on
        // the two sides.
        EXPECT_DOUBLE_EQ(star->x, AlignUtil::screenCenter().x - star->width() / 2 + offset) << name;
    }
    EXPECT_EQ(panel.childByName("support")->width(), AlignUtil::STAGE_WIDTH);
}

// Nine friends on a level without opponents, scoring 9000 down to 1000.
constexpr int NINE_FRIENDS_LEVEL = 9999;

// A level that does not exist has no opponents, so the column holds exactly the nine friends and
// the player. The check ends this function alone when it fails, and no friends are loaded then.
void loadNineFriends() {
    ASSERT_FALSE(Context::levelsModel().getLevel(NINE_FRIENDS_LEVEL));
    Value friends = Value::list();
    for (int i = 0; i < 9; ++i)
        friends.push(Value::object({{"userId", std::to_string(100 + i)},
                                    {"username", "F" + std::to_string(i)},
                                    {"levelNums", Value::List{NINE_FRIENDS_LEVEL}},
                                    {"highScores", Value::List{9000 - i * 1000}}}));
    Context::friendsModel().loadGameFriends(friends);
}

// The player's score puts the player first, eighth or last.
TEST_F(FriendsTest, TheColumnComesToRestByThePlayersPlaceAndThePlayerEndsAtItsRank) {
    constexpr int LEVEL = NINE_FRIENDS_LEVEL;
    loadNineFriends();
    struct Case {
        int score;
        int rank;
        int rows;
        double target; // Less the top picture's height for the first place.
    };
    // A score of 2500 is below the seven friends from 9000 to 3000, so it ranks eighth. Its target
    // is 320 - 616 + 176 = -120, and that of the last place 320 - 792 + 352 - 20 = -140. One row
    // takes 88 units.
    const Case cases[]{
        {10000, 1, 10, 36}, {2500, 8, 10, 320 - 7 * 88 + 2 * 88}, {500, 10, 10, 320 - 9 * 88 + 4 * 88 - 20}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.score);
        Context::userModel().user()->highScores.set(LEVEL, each.score);
        openPanel(OpenPanelEvent::TOP_PASSED_PANEL, GameEndData{.levelNo = LEVEL});
        runtime().step(1);
        const auto panel = Context::popUpManager().getPanel<TopPassedPanel>();
        ASSERT_TRUE(panel);
        const auto column = as<Sprite>(panel->childAt(1));
        ASSERT_EQ(column->numChildren(), each.rows);
        const auto mine = as<TopPassedSlot>(column->children().back());
        // The place to reach is known as soon as the row is built, whereas the rank shown is 0
        // until the row gets there.
        EXPECT_EQ(mine->setRank(), each.rank);
        EXPECT_EQ(mine->rank(), each.rank == each.rows ? each.rank : 0) << "shown at once only when last";
        // After these frames the column has come to rest, while the row may still have places to
        // climb.
        runtime().step(12);
        const double top = each.rank == 1 ? panel->childByName("support")->height() : 0;
        EXPECT_DOUBLE_EQ(column->y, each.target + top);
        // Ten frames for each place climbed: 90 from the tenth place to the first, 20 to the
        // eighth, none for the last.
        runtime().step(10 * (each.rows - each.rank));
        EXPECT_EQ(mine->rank(), each.rank);
        EXPECT_DOUBLE_EQ(mine->y, (each.rank - 1) * 88);
        Context::popUpManager().closeAllPanels();
        // The closed panel needs time to go, or the next round could find it instead of its own.
        runtime().step(60);
    }
}

// Closed in the middle of its first swap, the column and the rows stay where they are while the panel slides away.
TEST_F(FriendsTest, ClosingTheTopPassedPanelStopsItsClimb) {
    loadNineFriends();
    // The best score gives the longest climb, nine places, so plenty of movement is left to be
    // stopped.
    Context::userModel().user()->highScores.set(NINE_FRIENDS_LEVEL, 10000);
    openPanel(OpenPanelEvent::TOP_PASSED_PANEL, GameEndData{.levelNo = NINE_FRIENDS_LEVEL});
    runtime().step(1);
    const auto panel = Context::popUpManager().getPanel<TopPassedPanel>();
    ASSERT_TRUE(panel);
    const auto column = as<Sprite>(panel->childAt(1));
    const auto mine = as<TopPassedSlot>(column->children().back());
    // Six frames are short of the ten that a swap takes and of the twelve after which the column
    // rests, so both are moving.
    runtime().step(6);
    ASSERT_TRUE(isTweening(column));
    ASSERT_TRUE(isTweening(mine));
    panel->close();
    // Taken after the closing, since any movement from here on would be the fault looked for.
    const double columnY = column->y;
    const double mineY = mine->y;
    const int rank = mine->rank();
    runtime().step(10);
    // If the panel had gone by now, its rows would stand still for another reason and the checks
    // below would prove nothing.
    ASSERT_FALSE(panel->isDisposed()) << "still sliding away";
    EXPECT_DOUBLE_EQ(column->y, columnY);
    EXPECT_DOUBLE_EQ(mine->y, mineY);
    EXPECT_EQ(mine->rank(), rank);
    for (const Ref<DisplayObject>& row : column->children())
        EXPECT_FALSE(isTweening(row));
    runtime().step(30);
    EXPECT_FALSE(Context::popUpManager().getPanel<TopPassedPanel>());
}

// Without the player on the list it never shows, and closes by itself.
TEST_F(FriendsTest, TheTopPassedPanelWithoutThePlayerStaysUnseenAndCloses) {
    // The player has no score on level 9, so the list has no row for the player.
    openPanel(OpenPanelEvent::TOP_PASSED_PANEL, GameEndData{.levelNo = 9});
    runtime().step(1);
    const auto panel = Context::popUpManager().getPanel<TopPassedPanel>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible);
    // The panel is hidden although it has been built in full.
    EXPECT_TRUE(panel->childByName("header"));
    runtime().step(5);
    EXPECT_FALSE(Context::popUpManager().getPanel<TopPassedPanel>());
}

// Offline or not connected the panel only goes on; connected, it shares with the footer and the logo.
TEST_F(FriendsTest, TheSharePanelSharesOnlyForAConnectedPlayer) {
    // The order matters: the login is made once and lasts for the rest of the case, so the guest
    // has to come first.
    const std::pair<bool, bool> cases[] = {{false, true}, {true, true}, {true, false}}; // Connected, online.
    for (const auto& [isConnected, isOnline] : cases) {
        SCOPED_TRACE(fmt::format("connected {}, online {}", isConnected, isOnline));
        if (isConnected && !Context::isFBConnected()) {
            // Sets the answer to the login question beforehand, as nobody is there to press a
            // button.
            launch->sandbox().preset("login", "allow");
            Context::callsMap().loginUser();
            runtime().step(10);
            ASSERT_TRUE(Context::isFBConnected());
        }
        services().network->setCondition(isOnline ? Network::Condition::Up : Network::Condition::Down);
        openPanel(OpenPanelEvent::SHARE_PANEL, ShareData::zoneUnlocked(2));
        runtime().step(60);
        const auto panel = Context::popUpManager().getPanel<SharePanel>();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->childByName("txtFooter"));
        const bool shares = isConnected && isOnline;
        // Footer and continue button are opposites: sharing shows the one and leaves out the
        // other. The footer exists in both cases and is hidden, while the continue button is not
        // even made.
        EXPECT_EQ(panel->childByName("txtFooter")->visible, shares);
        EXPECT_EQ(panel->childByName("continueButton") != nullptr, !shares);
        if (shares) {
            const auto button = as<Button>(panel->childByName("shareButton"));
            ASSERT_TRUE(button);
            // The logo is the last thing added to the button, so it lies on top of the rest.
            const auto logo = button->container()->children().back();
            EXPECT_EQ(logo->bounds(), (Rectangle{16, 12, 80, 80}));
        }
        Context::popUpManager().closeAllPanels();
        runtime().step(60);
    }
    // The last round is offline, so the connection is put back.
    services().network->setCondition(Network::Condition::Up);
}

// A long name is shown whole: its text shrinks to fit the row, as every text does.
TEST_F(FriendsTest, ARowShowsALongNameWhole) {
    const std::string name = "Maximiliana-Theodora Featherstonehaugh";
    const auto who = std::make_shared<FriendVO>(Value::object({{"userId", "7"}, {"username", name}}));
    const auto message = std::make_shared<MessageVO>(MessageVO{.gift = "life", .senderName = name, .senderId = "7"});
    const auto textOf = [](const Ref<Sprite>& row, std::string_view field) {
        return as<TextField>(row->childByName(field))->text();
    };
    // The first name ends at the space, and the hyphen does not divide it. Score rows show this
    // much, while the rows for lives and messages show the name in full.
    const std::string firstName = "Maximiliana-Theodora";
    EXPECT_EQ(textOf(make<HighScoresItem>(1, who, 1), "txtName"), firstName);
    EXPECT_EQ(textOf(make<TopPassedSlot>(1, who, 1), "txtName"), firstName);
    EXPECT_EQ(textOf(make<SendLifeItem>(who), "txtReceiver"), lang("panel_sendLives_receiver", name));
    EXPECT_EQ(textOf(make<MessageItem>(message), "txtMessage"), lang("panel_gifts_message", name, lang("helper_life")));
}

// Adds to the friends fixture the steps that the send-lives cases share. The friend list is loaded
// before the panel is opened, because the rows are read from the panel as it stands after opening.
struct SendLivesTest : FriendsTest {
    /// `able` friends who may get a life now and `waiting` who may not.
    static void loadFriends(int able, int waiting) {
        // The able friends come first and get the lower ids, so their places in the list are
        // known: with 25 and 10, the waits begin at index 25.
        Value friends = Value::list();
        for (int i = 0; i < able + waiting; ++i)
            friends.push(Value::object({{"userId", std::to_string(100 + i)},
                                        {"username", "F" + std::to_string(i)},
                                        {"sendLifeCooldown", i < able ? 0 : 600}}));
        model().loadGameFriends(friends);
    }
    static Ref<SendLivesPanel> open() {
        openPanel(OpenPanelEvent::SEND_LIVES_PANEL);
        // Gives the panel time to slide in, so that touches meet the rows at rest.
        runtime().step(60);
        return Context::popUpManager().getPanel<SendLivesPanel>();
    }
    // The rows sit in the first child of the scrolled content. The result is empty when the panel
    // has made none.
    static std::vector<Ref<SendLifeItem>> rows(const SendLivesPanel& panel) {
        std::vector<Ref<SendLifeItem>> shown;
        const auto scroller = as<ScrollContainer>(panel.childByName("scrollContainer"));
        for (const Ref<DisplayObject>& row : as<Sprite>(scroller->content().childAt(0))->children())
            shown.push_back(as<SendLifeItem>(row));
        return shown;
    }
    static void close() {
        Context::popUpManager().closeAllPanels();
        // Waits until the panel has gone, so that the next one opened is not mixed up with it.
        runtime().step(60);
    }
};

// The config lets 30 through: the able friends first, then some of those still waiting, marked.
TEST_F(SendLivesTest, ShowsTheAbleFirstAndAsManyAsTheConfigAllows) {
    ASSERT_EQ(Context::config()["SEND_LIVES_MAX_FRIENDS"].toInt(), 30);
    // 35 friends for 30 places: all 25 who are able, then 5 of the 10 who wait.
    loadFriends(25, 10);
    const auto panel = open();
    ASSERT_TRUE(panel);
    const std::vector<Ref<SendLifeItem>> shown = rows(*panel);
    ASSERT_EQ(shown.size(), 30u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A waiting friend's row is marked in three ways: it is disabled, its picture changes and
        // its background fades to 0.7.
        EXPECT_EQ(shown[i]->isDisabled(), i >= 25) << i;
        const auto life = as<Image>(shown[i]->childByName("life"));
        EXPECT_EQ(life->texture(), ViewBuilder::texture(i >= 25 ? "panels/maxLivesButtonSmall" : "helpers/life"));
        EXPECT_EQ(shown[i]->childByName("support")->alpha, i >= 25 ? 0.7 : 1);
    }
    close();
}

TEST_F(SendLivesTest, TheSelectAllModeSetsTheToggleAndTheTicks) {
    // The mode is shared by the whole program and not held by a panel, so its value is kept and
    // put back at the end.
    const int before = FriendsModel::SELECT_ALL_FRIENDS_MODE;
    loadFriends(3, 1);
    struct Case {
        int mode;
        bool isToggleShown;
        bool isTicked;
    };
    // Mode 0 hides the toggle, 1 shows it unticked and 2 shows it ticked. The send button follows
    // the ticks, as it needs at least one friend chosen.
    for (const Case& each : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(each.mode);
        FriendsModel::SELECT_ALL_FRIENDS_MODE = each.mode;
        const auto panel = open();
        ASSERT_TRUE(panel);
        const auto toggle = as<Button>(panel->childByName("selectAllButton"));
        EXPECT_EQ(toggle->visible, each.isToggleShown);
        EXPECT_EQ(toggle->isSelected(), each.isTicked);
        EXPECT_EQ(as<Button>(panel->childByName("sendButton"))->isEnabled(), each.isTicked);
        close();
    }
    FriendsModel::SELECT_ALL_FRIENDS_MODE = before;
}

// A finger that moves 16.9 units taps the row; one that moves 17 scrolls, or slips (a hair more, for the rounding of
// the way into the row and back).
TEST_F(SendLivesTest, ARowTicksOnlyForATap) {
    loadFriends(1, 0);
    const auto panel = open();
    ASSERT_TRUE(panel);
    const Ref<SendLifeItem> row = rows(*panel).at(0);
    const bool wasTicked = row->isSelected();
    // The longer move comes first and must leave the tick alone; the shorter one then turns it
    // over. In the other order the expected states would not hold.
    for (const auto& [move, isTicked] : {std::pair{17.001, wasTicked}, std::pair{16.9, !wasTicked}}) {
        SCOPED_TRACE(move);
        const Point start = row->localToGlobal(row->localBounds().center());
        Context::stage().touch(TouchPhase::Began, start);
        // The distance is counted in the row's own units. The start is therefore taken into the
        // row, moved there and brought back to the stage, which keeps it right at any scale.
        Context::stage().touch(TouchPhase::Ended, row->localToGlobal(row->globalToLocal(start) + Point{move, 0}));
        EXPECT_EQ(row->isSelected(), isTicked);
    }
    // The limit is in whole units: 16.9 still counts as 16 and is a tap, while 17.001 counts as 17
    // and is not.
    EXPECT_EQ(SendLifeItem::TOUCH_THRESHOLD, 16);
    close();
}

TEST_F(SendLivesTest, ALimitedLoginOffersTheFullLoginInsteadOfFriends) {
    loadFriends(2, 0);
    Context::storageManager().setBoolProperty("FBLL");
    const auto panel = open();
    // The flag has done its work once the panel is open, which keeps the form it was given until
    // the friends are loaded again.
    Context::storageManager().unsetBoolProperty("FBLL");
    ASSERT_TRUE(panel);
    // Two friends are loaded and free to get a life, so the empty list comes from the limited
    // login.
    EXPECT_TRUE(rows(*panel).empty());
    EXPECT_EQ(as<TextField>(panel->childByName("txtNoFriends"))->text(), lang("panel_gifts_fbFullFeatures"));
    EXPECT_TRUE(panel->childByName("facebookButton")->visible);
    EXPECT_FALSE(panel->childByName("selectAllButton")->visible);

    // Loading the friends makes the open panel look again. The flag is gone by now, so it shows
    // the ordinary text for an empty list and no login button.
    model().loadGameFriends(Value::list());
    EXPECT_EQ(as<TextField>(panel->childByName("txtNoFriends"))->text(), lang("panel_sendLives_noFriends"));
    EXPECT_FALSE(panel->childByName("facebookButton")->visible);
    EXPECT_FALSE(as<Button>(panel->childByName("sendButton"))->isEnabled());
    close();
}

// Each giftable booster is an item of its own, its picture fitted into its box without growing; the badge stands
// where the panel's layout says, inside the tab that carries it.
TEST_F(FriendsTest, TheGiftsInboxShowsAnItemForEachGiftAndItsBadgeOnTheTab) {
    openPanel(OpenPanelEvent::GIFTS_PANEL);
    runtime().step(60);
    const auto panel = Context::popUpManager().getPanel<GiftsPanel>();
    ASSERT_TRUE(panel);
    // The group does not have to be a direct child of the panel, hence the search through the
    // tree.
    const auto row = as<Sprite>(find(*panel, "giftsGroup"));
    ASSERT_TRUE(row);
    std::vector<std::string> expected;
    // The life gift counts only when it is switched on. The order of the names is kept, as the
    // items are compared with them by index.
    for (const Ref<HelperVO>& gift : Context::helpersModel().giftHelpers()) {
        if (gift->name != HelpersModel::LIFE_GIFT || HelpersModel::ENABLE_LIFE_GIFT)
            expected.push_back(gift->name);
    }
    ASSERT_EQ(row->numChildren(), std::ssize(expected));
    const Rectangle box = LayoutManager::askRectangle("GiftItem.helperIcon");
    for (int i = 0; i < row->numChildren(); ++i) {
        const auto item = as<GiftItem>(row->childAt(i));
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->sendButton);
        const auto picture = as<Image>(item->childByName("helperIcon"));
        EXPECT_EQ(picture->texture(), ViewBuilder::texture("helpers/" + expected[i] + "Big"));
        // The scale may shrink a picture but not enlarge it, and is equal both ways, so a small
        // picture stands at its own size in the middle of the box.
        EXPECT_LE(picture->scaleX, 1);
        EXPECT_DOUBLE_EQ(picture->scaleX, picture->scaleY);
        EXPECT_NEAR(picture->bounds().center().x, box.center().x, 0.01);
        EXPECT_NEAR(picture->bounds().center().y, box.center().y, 0.01);
    }
    const auto tab = as<Sprite>(panel->childByName("receivedTab"));
    const auto badge = tab->childByName("giftsNotification");
    ASSERT_TRUE(badge);
    // The layout gives the place in the panel's space, while the badge is a child of the tab. Both
    // are taken to the stage to be compared.
    const Point place = panel->localToGlobal(LayoutManager::askPoint("GiftsPanel.giftsNotification"));
    EXPECT_NEAR(badge->localToGlobal({}).x, place.x, 0.01);
    EXPECT_NEAR(badge->localToGlobal({}).y, place.y, 0.01);
    Context::popUpManager().closeAllPanels();
    runtime().step(60);
}

TEST_F(FriendsTest, TheLadderSlidesOffLeavingItsToggleAndBack) {
    const auto ladder = make<MapHighScores>();
    Context::layersManager().addChild(ladder, LayersManager::TOP_LAYER);
    const auto toggle = as<Button>(ladder->childByName("highscoreToggle"));
    ASSERT_TRUE(toggle);
    const double support = ladder->childByName("support")->width();
    // At rest the ladder stands its background's width from the right edge, less 15 units that lie
    // beyond it.
    EXPECT_DOUBLE_EQ(ladder->x, AlignUtil::STAGE_WIDTH - support + 15);

    // The middle is measured at each press, because the toggle moves along with the ladder.
    const auto press = [&toggle] {
        const Point middle = toggle->boundsIn(nullptr).center();
        Context::stage().touch(TouchPhase::Began, middle);
        Context::stage().touch(TouchPhase::Ended, middle);
    };
    press();
    // The slide takes 30 frames: at 29 the ladder is still short of its place, at 30 it stands
    // there exactly, with the toggle's width less 25 units in view.
    runtime().step(29);
    EXPECT_LT(ladder->x, AlignUtil::STAGE_WIDTH - toggle->width() + 25);
    runtime().step(1);
    EXPECT_DOUBLE_EQ(ladder->x, AlignUtil::STAGE_WIDTH - toggle->width() + 25);
    press();
    runtime().step(30);
    EXPECT_DOUBLE_EQ(ladder->x, AlignUtil::STAGE_WIDTH - support + 15);
}

// Each piece is mirrored where the layout puts it; the toggle, once mirrored, moves its own width and 5 more right.
TEST_F(FriendsTest, TheLaddersPiecesAreMirroredInTheirBoxesAndTheToggleMovesRight) {
    const auto ladder = make<MapHighScores>();
    for (const char* piece : {"support", "highscoreToggleBg", "highscoreToggle"}) {
        SCOPED_TRACE(piece);
        const auto object = ladder->childByName(piece);
        ASSERT_TRUE(object);
        EXPECT_LT(object->scaleX, 0);
        // A negative scale draws a piece to the left of its own origin, so its x is not its left
        // edge. The bounds give the real corner.
        const Point topLeft = object->bounds().position();
        Point place = LayoutManager::askPoint(std::string("MapHighScores.") + piece);
        // The layout's place holds for the other two pieces as it is; the toggle alone is moved.
        if (object == ladder->childByName("highscoreToggle"))
            place.x += object->width() + 5;
        EXPECT_NEAR(topLeft.x, place.x, 0.01);
        EXPECT_NEAR(topLeft.y, place.y, 0.01);
    }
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
        // A picture with a scale of its own is not fitted to the box, and it is the one that
        // stands 3 units to the left.
        const double shift = data.pictureScale ? 3 : 0;
        EXPECT_NEAR(picture->bounds().center().x, box.center().x - shift, 0.01);
        EXPECT_NEAR(picture->bounds().center().y, box.center().y, 0.01);
        Context::popUpManager().closeAllPanels();
        runtime().step(60);
    }
}

TEST_F(FriendsTest, APanelThatNeverOpensLeavesTheOthersDimmed) {
    // The alert is opened first and locks what lies below it. The second panel has no row for the
    // player, so it goes without showing and must neither add a lock nor take the alert's away.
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
    // The file exists on disk, so the portrait stays a silhouette because of the kind of address
    // and not for want of a picture.
    const std::string onDisk = "file://" + services().files->package.locate("assets/graphics/f_logo.png").string();
    std::vector<Ref<Image>> spoilt;
    // Three ways to get no picture: an address on the disk, a name the server does not have, and a
    // file that is no image.
    for (const std::string& address : {onDisk, content + "nothing.png", content + "mobileData.bin"})
        spoilt.push_back(addPortrait(ui, "picture", address));
    const Ref<Image> gone = addPortrait(ui, "picture", content + "graphics/friends/fox.png");
    // Disposed before its picture can arrive, so the answer finds a portrait that is no longer in
    // use and must leave it unchanged.
    gone->dispose();
    spoilt.push_back(gone);
    // The proof that three frames are enough for a picture to load; without it the unchanged
    // silhouettes could simply mean that nothing had arrived yet.
    const Ref<Image> sound = addPortrait(ui, "picture", content + "graphics/friends/owl.png");
    runtime().step(3);

    const Ref<Texture> silhouette = ViewBuilder::texture("anonymous");
    for (const Ref<Image>& portrait : spoilt)
        EXPECT_EQ(portrait->texture(), silhouette);
    EXPECT_NE(sound->texture(), silhouette);
}

} // namespace
} // namespace lumbrook
