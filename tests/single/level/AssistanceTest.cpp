/*
 * Plays small boards with the difficulty assistance of RigUtils switched on and checks the colours
 * it changes, the colours it advises, its pace figures and its debug display. Tests mostly start
 * through playWithHelp, which stores the assistance code in the settings before the board is
 * built, and then step frames or call checkProgress directly. Boards are written and read back as
 * rows of cells, so a merge shows as changed numbers in picture. RigUtils is one shared instance
 * with static switches, so what a test sets there is not tied to a single board.
 */
#include "core/managers/ScreensManager.h"
#include "platform/display/TextField.h"
#include "single/controller/SetupMap.h"
#include "single/events/GameEvent.h"
#include "single/model/UserModel.h"
#include "single/view/game/RigUtils.h"
#include "single/view/game/elements/taskBubbles/Frog.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

using testing::StartsWith;

/// The difficulty assistance on real boards, in a level that the player has not won yet.
class Assistance : public LevelTest {
protected:
    // Tests step 14 frames to see the old state and one more to see the new one, so this has to
    // equal the delay of the check exactly.
    static constexpr int FRAMES_BEFORE_CHECK = 15;
    static constexpr const char* FIRST_TIMES = "levelInitialAttemptTimestamps";

    // The first level without a win. The first test writes it out as 31, which holds as long as
    // LEVELS_WON is 30.
    Assistance() { levelNo = LEVELS_WON + 1; }

    // Both settings must be in place before play, because the level starts with them.
    void playWithHelp(const std::string& code, const std::vector<std::string>& rows) {
        settings.set("enableRig", true);
        settings.set("rigSettings", code);
        play(rows);
    }

    /// Two pairs above the screen and two in view, on a column of stones.
    static std::vector<std::string> tallBoard() {
        // The first and last of the 13 rows are replaced, which leaves 11 stones in column 0
        // between the two groups of pairs.
        std::vector<std::string> rows(13, "p");
        rows.front() = "1 1 2 2";
        rows.back() = "3 3 4 4";
        return rows;
    }

    // Colour 5 is not on the tall board, so the shot is spent without a match. The progress check
    // is still due when this returns.
    static void miss() {
        fire(90, 5);
        finishTurn();
    }

    static RigUtils& rig() { return *RigUtils::instance(); }
};

TEST_F(Assistance, EasyModeMergesInViewBeforeTheFirstShotButOnlyWhereTheLevelAllowsIt) {
    RigUtils::API_RIG_MODE = RigUtils::API_EASY;
    play({"1 1 2 2 2"});
    EXPECT_EQ(picture(), "1 1 2 2 2");
    EXPECT_FALSE(rig().isRigEnabled());
    EXPECT_FALSE(RigUtils::IS_LEVEL_RIG);
    EXPECT_FALSE(Context::storageManager().userData()[FIRST_TIMES]["31"]);

    playWithHelp("nr", {"1 1 2 2 2"}); // The server's verdict has kept, and overrides the level's code.
    // The pair of 1s takes the colour of the three 2s, and no shot has been fired yet.
    EXPECT_EQ(picture(), "2 2 2 2 2");
    EXPECT_TRUE(RigUtils::isEasyEnabled);
    EXPECT_TRUE(Context::storageManager().userData()[FIRST_TIMES]["31"]);

    play({"1 1 2 2 2"});
    EXPECT_FALSE(rig().isRigEnabled());
    // An entry in levelWins does not mean a win: has is true here for a level whose count is 0.
    EXPECT_TRUE(Context::userModel().user()->levelWins.has(31)) << "The counters start at 0";
}

TEST_F(Assistance, PaceFiguresAndSwitchesAreTheAssistancesOwn) {
    playWithHelp("e", {"p p p p p p p p p p p", "1 1 - 2 2 - 3 3"});
    EXPECT_TRUE(rig().isInitialized && RigUtils::IS_LEVEL_RIG);
    // One match for each pair in the second row; the row of stones above adds none.
    EXPECT_EQ(rig().matchesLeft, 3);
    EXPECT_TRUE(rig().isUserAheadFlag);
    EXPECT_EQ(rig().passConnectsThreshold, 10) << "after the first check";
    EXPECT_TRUE(rig().passRigChangeColorsOffScreenOnly);
    EXPECT_NE(rig().getRandomColor(), 0);
    // getRandomColor answers 0 when it has no advice to give, which happens once the player's lead
    // exceeds this threshold.
    rig().passColorsRigThreshold = -1;
    EXPECT_EQ(rig().getRandomColor(), 0) << "A lead of 0 is above it";

    game().setBubblesLeft(10); // Half the shots for every match.
    // All three matches are left but only half the shots, a gap of 50. The gap must exceed the
    // margin: 50 is above 49 and switches the assistance on, while a margin of 50 is merely
    // reached and leaves it off.
    for (const auto& [margin, isActive] : {std::pair{49, true}, {50, false}}) {
        rig().rigErrorMargin = margin;
        rig().checkProgress();
        EXPECT_EQ(rig().progressDiff, 50);
        EXPECT_FALSE(rig().isUserAheadFlag);
        EXPECT_EQ(rig().rigActive, isActive) << margin;
    }
}

TEST_F(Assistance, ProgressIsCheckedAWhileAfterEveryTurnAlsoTheOneThatMeetsTheGoal) {
    goals = {{.taskType = std::string(TaskVO::COLOR_TASK), .target = 1, .amount = 3}};
    playWithHelp("e", {"1 1 - 2 2 - 3 3"});
    // Cell (0, 5) touches the 2s in columns 3 and 4. They pop with the shot, and the pairs of 1s
    // and 3s remain.
    shootAt(0, 5, 2);
    step(FRAMES_BEFORE_CHECK);
    EXPECT_EQ(rig().matchesLeft, 2);

    shootAt(0, 2, 1); // Meets the goal.
    step(FRAMES_BEFORE_CHECK - 1);
    EXPECT_EQ(rig().matchesLeft, 2);
    step(1);
    EXPECT_EQ(rig().matchesLeft, 1);
}

TEST_F(Assistance, MergingLeavesAHalfBubbleItsColours) {
    playWithHelp("e", {"H13 1 2 2 2"});
    // The 2s turn into 1 here, not the 1 into 2. The picture names a half bubble without its
    // colours, hence the separate look at its colour below.
    EXPECT_EQ(picture(), "half 1 1 1 1");
    EXPECT_EQ(at(0, 0)->color(), 1);
}

TEST_F(Assistance, RiggedAttemptWaitsForAThirdOfTheShotsAndThenMergesOutOfSight) {
    // One shot of five is 20% and two are 40%, so the wait for a third of the shots ends with the
    // second miss.
    settings.set("bubbles", 5);
    playWithHelp("r", tallBoard());
    miss();
    step(2 * FRAMES_BEFORE_CHECK);
    EXPECT_THAT(picture(), StartsWith("1 1 2 2"));
    EXPECT_EQ(rig().getRandomColor(), 0);

    miss();
    step(FRAMES_BEFORE_CHECK - 1);
    EXPECT_THAT(picture(), StartsWith("1 1 2 2"));
    step(1);
    // The upper pair of 1s has joined the 2s above the screen, while the pairs in view keep their
    // colours.
    EXPECT_THAT(picture(), StartsWith("2 2 2 2"));
    EXPECT_THAT(picture(), testing::EndsWith("3 3 4 4"));
    EXPECT_NE(rig().getRandomColor(), 0);
}

TEST_F(Assistance, CheckThatIsStillDueEndsWithItsBoard) {
    playWithHelp("r", tallBoard());
    miss();
    Context::dispatcher().dispatch(GameEvent::START_GAME, {.level = levelNo});
    // With a single shot left a check would change this board, as the direct call below shows.
    // Without that, an unchanged picture would prove nothing.
    game().setBubblesLeft(1);
    const std::string fresh = picture();
    step(2 * FRAMES_BEFORE_CHECK);
    EXPECT_EQ(picture(), fresh);

    rig().checkProgress(); // What the old board's check would have done to this one.
    EXPECT_NE(picture(), fresh);
}

TEST_F(Assistance, AdvisesTheLongestMatchThatTheShotInFlightLeaves) {
    playWithHelp("e", {"p p p p p p p p p p p", "3 3 3 3 p 2 2 2 p 1"});
    cannon().firstBubble()->recolor(3);
    EXPECT_EQ(rig().getRandomColor(), 2) << "The loaded colour is never advised";
    cannon().firstBubble()->recolor(1);
    // The calls run from left to right and getRandomColor remembers them: the four 3s are advised
    // twice, then the three 2s, although the board has not changed.
    const std::vector<int> answers{rig().getRandomColor(), rig().getRandomColor(), rig().getRandomColor()};
    EXPECT_THAT(answers, testing::ElementsAre(3, 3, 2));

    cannon().secondBubble()->recolor(1);
    // The 3 in flight will take the four 3s with it, so the advice for the newly loaded second
    // bubble goes to the 2s, the longest group that remains.
    fireAt(2, 2, 3);
    EXPECT_EQ(cannon().secondBubble()->color(), 2);
}

TEST_F(Assistance, TheShotInFlightMatchesOnTheCopyWithoutItsSpiders) {
    playWithHelp("e", {"#3 3"});
    fireAt(1, 0, 3);
    rig().generateBoardAfterShot();
    // Had the 3 matched on the copied board, its cell in row 1 would be empty and the last row
    // would be 0.
    EXPECT_EQ(rig().lastBubbleRow, 1) << "The shot stays where it lands: a spider does not join its group";
}

TEST_F(Assistance, FrogTakesTheColourThatTheAdviceCountedOn) {
    playWithHelp("e", {"2 2 3 - CT1 - - - 4"});
    const Ref<Frog> frog = as<Frog>(at(0, 4));
    fire(90, 2);
    // Read while the shot is still in flight. The turn must use this very colour, or the advice
    // would have been worked out for a board that never comes.
    const int foreseen = frog->nextColor;
    EXPECT_GT(foreseen, 2);
    finishTurn();
    EXPECT_EQ(frog->color(), foreseen);
}

TEST_F(Assistance, TheDeveloperSeesTheModeAndWhetherThePlayerWillPass) {
    const auto shownTexts = [] {
        std::vector<std::string> texts;
        // Walks the display tree depth first. It is a std::function because a lambda stored with
        // auto could not call itself by name.
        std::function<void(const Sprite&)> collect = [&](const Sprite& sprite) {
            for (const Ref<DisplayObject>& child : sprite.children()) {
                if (const auto field = as<TextField>(child))
                    texts.push_back(field->text());
                else if (const auto inner = as<Sprite>(child))
                    collect(*inner);
            }
        };
        collect(*Context::screensManager().currentScreen());
        return texts;
    };
    playWithHelp("e", {"1 1 2 2"});
    EXPECT_FALSE(RigUtils::DISPLAY_STATS);
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains(testing::HasSubstr("Rig Mode: "))));

    Value config = Context::config();
    config.set("DEBUG_RIG_SYSTEM", true);
    Context::registerConfig(config);
    playWithHelp("e", {"1 1 2 2"});
    EXPECT_TRUE(RigUtils::DISPLAY_STATS);
    EXPECT_THAT(shownTexts(), testing::Contains(testing::HasSubstr("Rig Mode: easy [forced]")));
    // Finds the overlay by one of its labels, among the sprites placed directly on the screen. The
    // empty result is spelled Ref<Sprite> because both returns must have the same type.
    const auto overlay = [] {
        for (const Ref<DisplayObject>& child : Context::screensManager().currentScreen()->children()) {
            const auto sprite = as<Sprite>(child);
            if (!sprite)
                continue;
            for (const Ref<DisplayObject>& inner : sprite->children()) {
                if (const auto field = as<TextField>(inner); field && field->text().starts_with("Board finished: "))
                    return sprite;
            }
        }
        return Ref<Sprite>();
    };
    ASSERT_TRUE(overlay());
    EXPECT_EQ(overlay()->position(), Point(2, 300));
    EXPECT_EQ(overlay()->scaleX, 2) << "On a phone";
    // checkProgress applies the flag to the overlay, so its scale drops from 2 to 1. The scale is
    // kept aside and the static flag lowered at once, so that the rest runs as on a phone.
    SetupMap::IS_TABLET = true;
    rig().checkProgress();
    const double tabletScale = overlay()->scaleX;
    SetupMap::IS_TABLET = false;
    EXPECT_EQ(tabletScale, 1);
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains(testing::StartsWith("USER WILL PASS"))));
    game().setBubblesLeft(1);
    rig().checkProgress();
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains(testing::StartsWith("USER WILL PASS"))))
        << "Not before the launcher has its guide";
    cannon().guide(); // Made by the first aim.
    rig().checkProgress();
    // The expected text follows willUserPass, so this checks that display and flag agree, not
    // which way the verdict falls.
    EXPECT_THAT(shownTexts(), testing::Contains(rig().willUserPass ? "USER WILL PASS: true" : "USER WILL PASS: false"));

    // The counters show whatever decides the attempt, the helper mode's verdict too.
    Context::userModel().user()->levelFails.set(levelNo, 3);
    RigUtils::API_RIG_MODE = RigUtils::API_EASY;
    playWithHelp("r", {"1 1 2 2"});
    rig().checkProgress();
    EXPECT_THAT(shownTexts(), testing::Contains(testing::HasSubstr("Rig Mode: api easy on")));
    EXPECT_THAT(shownTexts(), testing::Contains(testing::HasSubstr("Failed attempts: 3\n")));
}

TEST_F(Assistance, OnlyALossWithLittleLeftCountsAsClose) {
    const auto loseOn = [this](const std::vector<std::string>& rows, bool clearsBoard) {
        play(rows);
        for (const Ref<Bubble>& bubble : clearsBoard ? grid().bubbles() : BubbleList())
            bubble->pop();
        game().setBubblesLeft(0);
        game().endGame(GameModel::END_MOVESOUT);
        EXPECT_EQ(rig().willUserPass, clearsBoard);
        return Context::userModel().user()->fuuuFactor.at(levelNo);
    };
    // The order counts, since both losses are on the same level: the one with a full board leaves
    // its factor at 0, and the one with a cleared board then raises it to 1.
    EXPECT_EQ(loseOn({"1 1 2 2"}, false), 0);
    EXPECT_EQ(loseOn({"1 1 2 2"}, true), 1);
}

} // namespace
} // namespace lumbrook
