/*
 * Exercises special bubbles in unusual situations: a clip archive that is gone, an undo in the
 * middle of an effect, items that overhang the grid, effects that overlap a turn. A test lays out
 * a board from row strings, shoots at it or calls a bubble directly, then steps frames and
 * compares the board's text picture, its display children and the flags for running animations.
 * The timing helpers matter: some checks must run while an effect is still under way, others only
 * once the board has come to rest. Bubbles are often held in a Ref so that they can still be
 * examined after their cell has been emptied or taken over.
 */
#include "core/managers/AssetsManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/TextField.h"
#include "single/elements/ElementTest.h"
#include "single/view/bars/level/TasksBar.h"
#include "single/view/components/Background.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/elements/ElementCatalogue.h"
#include "single/view/game/elements/blocks/Protector.h"
#include "single/view/game/elements/changing/Half.h"
#include "single/view/game/elements/changing/Mystery.h"
#include "single/view/game/elements/creatures/Fly.h"
#include "single/view/game/elements/creatures/Racoon.h"
#include "single/view/game/elements/creatures/Spawner.h"
#include "single/view/game/elements/taskBubbles/Frog.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {
namespace {

class Elements : public ElementTest {
protected:
    // Replaces all goals with a single one. The tests that need it call it before play, so that
    // the goal is there when the level is laid out.
    void aimFor(std::string_view task, int amount) { goals = {{.taskType = std::string(task), .amount = amount}}; }
};

TEST_F(Elements, WithoutItsClipABombStaysSpentAndALadybugClearsItsRowButNeverFlies) {
    play({"2 b 3 - - 4"});
    // The archive goes only after play, so the board is laid out first and the clip is lacking
    // when the bomb is set off. The assertion below makes sure that the removal took effect;
    // otherwise the ordinary path would be tested.
    Context::assetsManager().removeAssets({"/assets/graphics/mobile/animations/Bubbles.zip"});
    ASSERT_FALSE(Context::assetsManager().hasAnimationClip("bomb", "Bubbles"));
    shootAt(1, 0, 1);
    comeToRest();
    ASSERT_EQ(picture(), "2 bomb 3 - - 4 / 1");
    smash(at(0, 1)); // Spent: nothing sets it off again.
    EXPECT_EQ(picture(), "2 bomb 3 - - 4 / 1");
    EXPECT_EQ(faultAtRest(), "");

    play({"2 d 3 - - 4"});
    Context::assetsManager().removeAssets({"/assets/graphics/mobile/animations/Bubbles.zip"});
    // Held here because the cell is empty by the time the ladybug is examined.
    const Ref<Bubble> ladybug = at(0, 1);
    shootAt(1, 0, 1);
    comeToRest();
    // The 2 and the 3 beside the ladybug are gone, and so is the shot from the row below, while
    // the 4 beyond the gap stays.
    EXPECT_EQ(picture(), "- - - - - 4");
    EXPECT_FALSE(ladybug->isDisposed());
    // Off the grid, yet still a child of the board: without a clip there is no flight at whose end
    // it would be disposed of. What counts is that no animation flag stays raised, which would
    // hold up the turn.
    EXPECT_EQ(ladybug->parent(), &board());
    EXPECT_FALSE(utils().animationsInProgress());
    EXPECT_EQ(registryFault(), "");
}

// The end of a blast settles the board 15 frames later; a blast that ends meanwhile puts that off, so that a chain of
// them settles it once, after the last.
TEST_F(Elements, BlastsEndingCloseTogetherSettleTheBoardOnceAfterTheLast) {
    play({"1 - - 3", "2"});
    const Ref<Bubble> hanging = at(1, 0);
    // Takes away the support of the bubble below without settling the board, so whether that
    // bubble still hangs tells whether the settling has happened.
    at(0, 0)->popSilently();
    ASSERT_EQ(at(1, 0), hanging);
    // Counting frames from here, this blast alone would settle the board at 15. The second one, at
    // frame 10, puts that off to 25. So the bubble must still hang at frame 20 and be gone at
    // frame 30.
    utils().finalizeBomb(0);
    step(10);
    utils().finalizeBomb(0);
    step(10);
    EXPECT_EQ(at(1, 0), hanging) << picture();
    step(10);
    EXPECT_NE(at(1, 0), hanging) << picture();
}

TEST_F(Elements, CrystalBallSetOffWithoutALandingOnlyPops) {
    play({"1 C 2 3 - -", "2 3 1 2 - -"});
    // Passing null stands for being set off by something other than a landing bubble; the result 0
    // and the quiet board afterwards show that no spell was started.
    EXPECT_EQ(at(0, 1)->activate(nullptr), 0);
    comeToRest();
    // Either an empty cell or another bubble is accepted here, as long as the crystal ball itself
    // is gone.
    EXPECT_FALSE(at(0, 1) && at(0, 1)->is(Bubble::CRYSTAL_BALL_TYPE));
    EXPECT_EQ(faultAtRest(), "");
}

TEST_F(Elements, SpawnerWithoutItsClipGrowsNothing) {
    play({"a2"});
    Context::assetsManager().removeAssets({"/assets/graphics/mobile/animations/Bubbles.zip"});
    // Three shots bring the spawner to the turn in which it would grow a bubble. Leaving a column
    // between them keeps the equal colours from touching and matching.
    for (const int column : {10, 8, 6})
        shootAt(0, column, 5);
    comeToRest();
    // The spawner and the three shots make four; a grown bubble would be the fifth.
    EXPECT_EQ(grid().bubbles().size(), 4u) << picture();
    EXPECT_EQ(faultAtRest(), "");
}

TEST_F(Elements, WebWithoutItsClipLooksLikeAWebAtOnceAndHoldsNothingUp) {
    play({"i 1 1"});
    Context::assetsManager().removeAssets({"/assets/graphics/mobile/animations/Bubbles.zip"});
    fireAt(1, 0, 2);
    // The cell is empty until the shot lands, hence the null check. Stopping at the very step in
    // which the type changes lets the next lines show that the look changed with it.
    ASSERT_TRUE(stepUntil([] { return at(1, 0) && at(1, 0)->is(Bubble::SPIDERS_TYPE); }));
    EXPECT_EQ(at(1, 0)->asset()->texture(), Context::assetsManager().getTexture("bubble/web"));
    EXPECT_FALSE(utils().pendingAnimationsInProgress());
    finishTurn();
    comeToRest();
    // The shot of colour 2 has become a web itself, and both webs stay on the board once the turn
    // is over.
    EXPECT_EQ(picture(), "web 1 1 / web");
    EXPECT_EQ(faultAtRest(), "");
}

TEST_F(Elements, CocoonWithoutItsClipCracksUnseenAndPopsAtTheNextBlow) {
    play({"e3 2"});
    Context::assetsManager().removeAssets({"/assets/graphics/mobile/animations/Bubbles.zip"});
    shootAt(1, 0, 1);
    EXPECT_EQ(picture(), "cocoon 2 / 1");
    // The first blow only cracks the cocoon, so nothing is scored and the picture still names it a
    // cocoon.
    EXPECT_EQ(game().score, 0);
    // The second blow finds it cracked and removes it. Had the lacking clip kept the crack from
    // being recorded, this could end differently.
    smash(at(0, 0));
    EXPECT_EQ(picture(), "- 2 / 1");
    EXPECT_EQ(faultAtRest(), "");
}

TEST_F(Elements, ProtectedCocoonThatSurvivesASmashIsNoLongerDueToPop) {
    play({"zzzz e2 - e3"});
    smash(at(0, 1));
    EXPECT_EQ(picture(), "protector cocoon - cocoon / locked");
    // The smash did not remove the cocoon beside the protector, so its mark for popping has to be
    // taken back; the board must count as settled although the cocoon is still there.
    EXPECT_FALSE(at(0, 1)->toPop);
    EXPECT_TRUE(utils().isBoardSettled());
    // The same blow does remove the cocoon in column 3, which the gap parts from the protector. So
    // it was the protection, not a weak blow, that saved the first one.
    smash(at(0, 3));
    EXPECT_FALSE(at(0, 3));
}

TEST_F(Elements, ItemsThatReachOverTheEdgeKeepToTheGrid) {
    play({"2"});
    for (const BubbleObject& record :
         {BubbleObject{.row = 0, .column = 10, .type = Bubble::COLLECT_HEX_TYPE},
          BubbleObject{.row = 4, .column = 0, .type = Bubble::COLLECT_FROG_TYPE, .color = 2}}) {
        const Ref<Bubble> item = ElementCatalogue::createElement(board(), record);
        grid().registerBubble(item);
        // The frog at the left edge takes up six cells. The hex in the top row at column 10 keeps
        // only three, as cells beyond the grid must not be listed.
        EXPECT_EQ(item->connectedBubbles.size(), record.column == 0 ? 6 : 3);
        EXPECT_EQ(registryFault(), "");
        item->pop();
        // Popping has to free all cells the item took, so that the picture is back to the lone 2
        // before the next item is placed.
        EXPECT_EQ(picture(), "2");
    }
}

TEST_F(Elements, ItemsOfSeveralCellsLieUnderTheAimingLayerAndABeeOfOneCellAboveIt) {
    play({"1", "- CA - - - - - CV", "-", "-", "- - - - - n"});
    // Index among the board's children is drawing order: a lower index lies underneath. The index
    // is taken after play, once the items have been added.
    const int aim = board().childIndex(board().aimContainer().get());
    for (const GridPos place : {GridPos{1, 1}, GridPos{4, 5}})
        EXPECT_LT(board().childIndex(at(place.row, place.column).get()), aim) << at(place.row, place.column)->type();
    EXPECT_GT(board().childIndex(at(1, 7).get()), aim);
}

TEST_F(Elements, ACrystalBallHoldsOnlyTheOfferOfShotsWhileItsSpellLasts) {
    play({"C 2"});
    fireAt(1, 0, 1);
    ASSERT_TRUE(stepUntil([] { return !at(0, 0)->is(Bubble::CRYSTAL_BALL_TYPE); }));
    // Two flags are kept apart here: animationsInProgress is already clear, while
    // pendingAnimationsInProgress stays raised for the rest of the spell and clears within the
    // next 30 frames.
    EXPECT_FALSE(utils().animationsInProgress());
    EXPECT_TRUE(utils().pendingAnimationsInProgress());
    step(30);
    EXPECT_FALSE(utils().pendingAnimationsInProgress());
}

TEST_F(Elements, ACrystalBallsPlainBubbleStandsUnderTheElementAtOnceAndTakesItsCellLater) {
    play({"C c2 p b"});
    const Ref<Bubble> chameleon = at(0, 1);
    fireAt(1, 0, 2);
    ASSERT_TRUE(stepUntil([] { return !at(0, 0)->is(Bubble::CRYSTAL_BALL_TYPE); }));
    const auto& children = board().children();
    // The grid cannot be asked for the new bubble, since the cell still answers with the
    // chameleon. It is found among the display children as another bubble that already gives that
    // cell as its place; children that are no bubbles come back null from the cast.
    const auto found = std::ranges::find_if(children, [&](const Ref<DisplayObject>& child) {
        const Ref<Bubble> bubble = as<Bubble>(child);
        return bubble && bubble != chameleon && bubble->place() == GridPos{0, 1};
    });
    ASSERT_NE(found, children.end());
    // Copied into a Ref before any frame is stepped, because a change to the board's children
    // could invalidate the iterator.
    const Ref<Bubble> plain = as<Bubble>(*found);
    EXPECT_TRUE(plain->is(Bubble::NORMAL_TYPE));
    EXPECT_EQ(plain->color(), 2);
    EXPECT_EQ(at(0, 1), chameleon);
    EXPECT_LT(board().childIndex(plain.get()), board().childIndex(chameleon.get()));
    // The chameleon keeps the cell for at least 15 frames and loses it within the ten after that,
    // so the exchange falls in frames 16 to 25.
    step(15);
    EXPECT_EQ(at(0, 1), chameleon);
    EXPECT_TRUE(stepUntil([&] { return at(0, 1) == plain; }, 10));
    EXPECT_TRUE(chameleon->isDisposed());
    comeToRest();
    EXPECT_EQ(faultAtRest(), "");
}

TEST_F(Elements, AFirestartersProjectileSetsOffJustAboveItsPlaceAndReachesTheCountIn30Frames) {
    play({"L 2"});
    const Point start = at(0, 0)->posGlobal() + Point{0, -3};
    const Point target = cannon().movesLeftCenter() + Point{0, -40};
    // A copy, not a reference, so that a clip added later can be told from those that were there
    // before the shot.
    const std::vector<Ref<DisplayObject>> before = board().parent()->children();
    Ref<DisplayObject> projectile;
    fireAt(1, 0, 1);
    ASSERT_TRUE(stepUntil([&] {
        for (const Ref<DisplayObject>& child : board().parent()->children())
            if (as<AnimationClip>(child) && std::ranges::find(before, child) == before.end())
                projectile = child;
        return projectile != nullptr;
    }));
    const Point first = projectile->position();
    step(1);
    // The way covered in one frame. Going back 30 such steps from the target must lead to the
    // start, which checks the starting point, the steady pace and the duration together, without
    // knowing in which frame the projectile was first seen.
    const Point pace = projectile->position() - first;
    EXPECT_LT(distance(target - pace * 30, start), 0.5);
}

TEST_F(Elements, AHalfsSuccessorShowsOnlyOnceTheChangeIsDone) {
    play({"H24 4"});
    fireAt(1, 0, 4);
    ASSERT_TRUE(stepUntil([] { return at(0, 0)->is(Bubble::NORMAL_TYPE); }));
    // The shot of colour 4 uses up that colour of the half, and the 2 remains.
    EXPECT_EQ(at(0, 0)->color(), 2);
    // The plain bubble holds the cell already but its picture stays hidden while the change plays;
    // it must appear within 48 frames.
    EXPECT_FALSE(at(0, 0)->asset()->visible);
    EXPECT_TRUE(stepUntil([] { return at(0, 0)->asset()->visible; }, 48));
}

TEST_F(Elements, AHalfKeepsItsColoursInOrderThroughAnUndo) {
    play({"H42 1"});
    // Looks the half up again at each call, as an undo may put a different object in the cell.
    const auto colorsAt = [] { return dynamic_cast<const Half&>(*at(0, 0)).colors(); };
    // Designed as 4 then 2, but kept in ascending order; the smaller one also serves as the
    // bubble's own colour, checked at the end.
    EXPECT_EQ(colorsAt(), (std::vector{2, 4}));
    shootAt(1, 0, 3);
    ASSERT_TRUE(undo());
    comeToRest();
    EXPECT_EQ(colorsAt(), (std::vector{2, 4}));
    EXPECT_EQ(at(0, 0)->color(), 2);
}

TEST_F(Elements, AHalfOfMoreDesignedColoursTakesTheFirstTwoOnceSorted) {
    play({"H423 1"});
    const auto& half = dynamic_cast<const Half&>(*at(0, 0));
    // Sorting 4, 2, 3 gives 2, 3, 4, whose first two are 2 and 3. Taking two before sorting would
    // give 2 and 4.
    EXPECT_EQ(std::pair(half.color1(), half.color2()), std::pair(2, 3));
}

TEST_F(Elements, AHalfMapsItsDesignedColoursOnceAndNotAgainAtAnUndo) {
    // Defining and entering the level are separate steps here, so that the colour map can be
    // shuffled in between.
    define({"H24 1 3 5"});
    LevelVO& level = *Context::levelsModel().getLevel(levelNo);
    // Gives the pair a half should show for two designed colours. With a map of 2 to 1, 4 to 3, 1
    // to 2 and 3 to 4, the pair 2 and 4 becomes 1 and 3, and a second mapping would make it 2 and
    // 4 again; such a map suits the test. One that swaps 2 and 4 does not, since sorting hides the
    // swap.
    const auto sortedMap = [&](int first, int second) {
        std::vector colors{level.mapColor(first), level.mapColor(second)};
        std::ranges::sort(colors);
        return colors;
    };
    // A shuffle that a second mapping would change again.
    do
        Context::levelsModel().createRandomColorsMap(levelNo);
    while (sortedMap(2, 4) == std::vector{2, 4} || sortedMap(level.mapColor(2), level.mapColor(4)) == sortedMap(2, 4));
    const std::vector<int> attempts = sortedMap(2, 4);
    enter();
    const auto colorsAt = [] { return dynamic_cast<const Half&>(*at(0, 0)).colors(); };
    EXPECT_EQ(colorsAt(), attempts);
    EXPECT_EQ(at(0, 0)->color(), attempts[0]);
    shootAt(1, 0, level.mapColor(1));
    ASSERT_TRUE(undo());
    comeToRest();
    // The state restored by the undo holds mapped colours already, so mapping them again would
    // show up as another pair.
    EXPECT_EQ(colorsAt(), attempts);
}

TEST_F(Elements, UndoEndsEffectsThatAreStillUnderWay) {
    // A crystal ball's swap, a firestarter's projectile, a spider's jump, a supplier's moves, a web's fall.
    for (const std::string row : {"C p x 2", "L 2", "p p #2 3", "j 2", "i i i i - 2"}) {
        SCOPED_TRACE(row);
        play({row});
        const std::string before = picture();
        const int shotsBefore = game().bubblesLeft();
        shootAt(1, 0, 1);
        // Called straight after the shot, without coming to rest, so the effect is still running
        // when the state is put back.
        ASSERT_TRUE(undo());
        // Gives anything that outlived the undo time to act; it would then show in the picture,
        // the number of shots or the faults below.
        comeToRest();
        EXPECT_EQ(picture(), before);
        EXPECT_EQ(game().bubblesLeft(), shotsBefore);
        EXPECT_TRUE(cannon().firstBubble()->is(Bubble::NORMAL_TYPE));
        EXPECT_EQ(faultAtRest(), "");
    }
}

TEST_F(Elements, FullToadThatIsUndoneDoesNotBurstLater) {
    play({"2 - - - - h"});
    for (int shot = 0; shot < 3; ++shot) {
        fire(90, 1);
        finishTurn();
    }
    // The third shot has filled the toad, and it has already left the grid when the undo comes.
    ASSERT_EQ(picture(), "2");
    ASSERT_TRUE(undo());
    comeToRest();
    // The undo takes back just the last of the three bubbles eaten. With the score still 0 after
    // coming to rest, the burst of the full toad did not follow.
    EXPECT_EQ(at(0, 5)->toObject().eatenBubbles, 2);
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(faultAtRest(), "");
}

TEST_F(Elements, SpidersAreHeardAtEveryTurnTheySpreadInWhetherOrNotOneJumps) {
    struct Case {
        const char* row;
        bool heard;
        bool jumps;
    };
    // A spider next to a plain bubble is heard and jumps; next to p it is heard but stays; without
    // a spider there is neither.
    for (const auto& [row, heard, jumps] :
         {Case{"#2 3", true, true}, Case{"#2 p", true, false}, Case{"2 3", false, false}}) {
        SCOPED_TRACE(row);
        play({row});
        fire(90, 5);
        bool isHeard = false;
        while (ShootSystem::instance()->activeBubble()) {
            step(1);
            // Asked at each frame and gathered up, since the sound may be over before the turn is.
            isHeard |= Context::soundsManager().isPlaying("spider");
        }
        EXPECT_EQ(isHeard, heard);
        step(20); // The jump comes a moment after the turn.
        // A spider that jumps leaves a cocoon in the cell it came from.
        EXPECT_EQ(picture().starts_with("cocoon"), jumps);
    }
}

TEST_F(Elements, AMeteoritePushesTheLoadedFireballOverTheOneBehindIt) {
    play({"2"});
    cannon().loadSpecial(Bubble::FIREBALL_TYPE, 3, false);
    // The loaded fireball moves back onto the place of the next one instead of lengthening the
    // queue, so one of the three is lost: two follow the meteorite, and plain bubbles come after
    // them.
    cannon().loadSpecial(Bubble::METEORITE_TYPE);
    std::vector<Bubble::Type> fired;
    for (int shot = 0; shot < 5; ++shot) {
        fire(90);
        fired.push_back(cannon().shotBubble()->type());
        finishTurn();
    }
    EXPECT_THAT(fired, testing::ElementsAre("meteorite", "fireball", "fireball", "bubble", "bubble"));
}

TEST_F(Elements, TheCagesSwingGoesOnWhileTheGameIsPaused) {
    aimFor(TaskVO::CAGE_TASK, 1);
    play({"-", "-", "-", "-", "- - - - - n", "- - - - 1 1"});
    // The swing does not begin at once; a rotation other than 0 is the sign that it has.
    ASSERT_TRUE(stepUntil([] { return board().rotation != 0; }));
    for (int swing = 0; swing < 2; ++swing) { // In its first half and once it swings for good.
        step(swing * 120);
        game().pauseGame();
        const double before = board().rotation;
        // Frames keep running during the pause, and the board's angle must change over them.
        step(10);
        EXPECT_NE(board().rotation, before) << swing;
        game().resumeGame();
    }
}

TEST_F(Elements, ASwungBubbleIsCrushedSevenUnitsInsideTheLeftWallAndOneUnitPastTheRightOne) {
    aimFor(TaskVO::CAGE_TASK, 1);
    struct Case {
        bool right;
        double past; // How far the bubble's edge lies beyond the limit.
        bool crushed;
    };
    for (const Case c :
         {Case{false, 0.5, true}, Case{false, -0.5, false}, Case{true, 0.5, true}, Case{true, -0.5, false}}) {
        SCOPED_TRACE(testing::Message() << c.right << " " << c.past);
        play({"-", "-", "-", "-", "- - - - - n", "- - - - 1 1"});
        ASSERT_TRUE(stepUntil([] { return board().rotation != 0; }));
        // Stops the swing so that the bubble stays where it is measured, and the walls can be set
        // around it exactly.
        killTweensOf(&board());
        const Ref<Bubble> bubble = at(5, 4);
        ASSERT_TRUE(bubble);
        const double x = board().localToGlobal(bubble->position()).x;
        constexpr double R = Bubble::BUBBLE_WALL_COLLISION_OFFSET;
        // The walls are moved instead of the bubble. On the right, past 0.5 puts the bubble's edge
        // 1.5 units beyond the wall, which crushes it, and -0.5 puts it 0.5 beyond, which does
        // not. On the left the edge stands 6.5 units inside the wall, which crushes it, or 7.5,
        // which does not; the width of 2000 keeps the right wall out of the way.
        Rectangle& walls = Background::BOUNDS.value();
        if (c.right)
            walls.width = x + R - c.past - 1 - walls.x;
        else
            walls.x = x - R + c.past - 7, walls.width = 2000;
        step(1);
        EXPECT_EQ(bubble->isDisposed() || bubble->toDrop, c.crushed);
    }
}

TEST_F(Elements, CageMarksItsChainAndHoldsTheWinUntilItsBirdHasArrived) {
    aimFor(TaskVO::CAGE_TASK, 1);
    play({"-", "-", "-", "-", "- - - - - n", "- - - - 1 1"});
    std::vector<GridPos> chain;
    for (const std::vector<CellVO>& row : grid().cellMatrix())
        for (const CellVO& cell : row)
            if (cell.isCageOccupied)
                chain.push_back({cell.row, cell.column});
    // The chain marks one cell in rows 0 and 2 and two in rows 1 and 3, and none in row 4, where
    // the cage itself is.
    EXPECT_EQ(chain, (std::vector<GridPos>{{0, 5}, {1, 4}, {1, 5}, {2, 5}, {3, 4}, {3, 5}}));
    const Ref<Bubble> cage = at(4, 5);
    // The chain's cells are marked in the matrix only; the cage counts just its own cell as
    // connected.
    EXPECT_EQ(cage->connectedBubbles, (std::vector<GridPos>{{4, 5}}));
    // It stands one row up, pivoted like its picture, and its eight links rise from (68, 6) on their bottom middles.
    EXPECT_EQ(cage->position(), Point(grid().getCellPosition(4, 5).x, 3 * Bubble::BUBBLE_SLOT_SIZE.y));
    EXPECT_EQ(Point(cage->pivotX, cage->pivotY), Point(68, 34));
    EXPECT_EQ(Point(cage->asset()->pivotX, cage->asset()->pivotY), Point(68, 34));
    std::vector<Point> links;
    for (const Ref<DisplayObject>& child : cage->children())
        if (child != cage->asset()) {
            EXPECT_EQ(Point(child->pivotX, child->pivotY), Point(child->width() / 2, child->height()));
            links.push_back(child->position());
        }
    ASSERT_EQ(links.size(), 8U);
    // Sorted from the lowest link upwards, so the check does not depend on the order in which the
    // links were added. From 6 they rise by 27.2 each, the eighth standing at -184.4.
    std::ranges::sort(links, std::greater<>(), &Point::y);
    for (std::size_t link = 0; link < links.size(); ++link) {
        EXPECT_EQ(links[link].x, 68);
        EXPECT_NEAR(links[link].y, 6 - 27.2 * static_cast<double>(link), 1e-9);
    }

    smash(at(5, 4));
    // One of the two bubbles below the cage is still there, so the cage is not open yet.
    EXPECT_FALSE(game().checkTaskDone());
    smash(at(5, 5));
    EXPECT_TRUE(game().checkTaskDone());
    // The task counts as done while the bird is still flying, and this flag is what holds back the
    // end of the game. By the time the game is ending, it must be clear.
    EXPECT_TRUE(utils().animationsInProgress());
    EXPECT_TRUE(stepUntil([] { return board().gameIsEnding; }));
    EXPECT_FALSE(utils().animationsInProgress());
}

TEST_F(Elements, FreedBeeCountsAtOnceAndFliesWithoutHoldingTheTurn) {
    aimFor(TaskVO::BEE_TASK, 2);
    play({"1 1 - - CV", "- CV"});
    // Completes three of colour 1, and the bee in the second row loses its hold as they go.
    shootAt(1, 0, 1);
    // The task is credited at once, whereas the bar is read only after 60 more frames, when the
    // flight is over. The flight raises only the pending flag.
    EXPECT_EQ(game().tasks[0].achieved, 1);
    EXPECT_TRUE(utils().pendingAnimationsInProgress());
    settle();
    step(60);
    EXPECT_EQ(GameEffects::gameScreen()->taskBar()->currentAmount, 1);
}

TEST_F(Elements, AFreedBeeIsCollectedOnTheScreenOverItsBars) {
    aimFor(TaskVO::BEE_TASK, 2);
    play({"1 1 - - CV", "- CV"});
    shootAt(1, 0, 1);
    GameScreen* screen = GameEffects::gameScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(Context::screensManager().currentScreen().get(), screen);
    const auto& shown = screen->children();
    const auto clip = std::ranges::find_if(
        shown, [](const Ref<DisplayObject>& child) { return as<AnimationClip>(child) != nullptr; });
    ASSERT_NE(clip, shown.end());
    // The clip's offset in the list is its child index on the screen, so a greater one means it is
    // drawn over the task bar.
    EXPECT_GT(clip - shown.begin(), screen->childIndex(screen->taskBar()));
    EXPECT_FALSE((*clip)->touchable);
}

TEST_F(Elements, FrogTakesTheColourChosenAhead) {
    play({"2 3 4 - CT1"});
    as<Frog>(at(0, 4))->nextColor = 2; // The one colour that chance would never give it.
    fire(90, 2);
    finishTurn();
    EXPECT_EQ(at(0, 4)->color(), 2);
    // Back to 0 once used, so a colour chosen ahead serves for one change only.
    EXPECT_EQ(as<Frog>(at(0, 4))->nextColor, 0);
}

TEST_F(Elements, FlyTakesAShotThatPassesNear) {
    play({"u1 2"});
    at(0, 0)->pop();
    const Ref<DisplayObject> fly = board().flies.at(0);
    killTweensOf(fly);
    // With its own movement stopped, the fly is set 40 units beside the path of a shot fired
    // straight up: close enough to catch it without lying in its way. Both are gone afterwards.
    fly->x = cannon().origin().x + 40;
    fire(90, 1);
    finishTurn();
    EXPECT_EQ(picture(), "- 2");
    EXPECT_TRUE(fly->isDisposed());
}

TEST_F(Elements, AFlyTellsWhereItStandsAndWhereItsPictureIsOnTheStage) {
    play({"u1 2"});
    at(0, 0)->pop();
    const auto& fly = dynamic_cast<const Fly&>(*board().flies.at(0));
    step(10);
    EXPECT_EQ(fly.posLocal(), fly.position());
    EXPECT_EQ(fly.pos(), fly.parent()->localToGlobal(fly.position()));
    // Rules out that the comparison above holds merely because both points are zero.
    EXPECT_NE(fly.pos(), Point());
}

TEST_F(Elements, AFlyJoinsItsContainerAndSetsOffAtOnce) {
    play({"2"});
    const auto container = make<Sprite>();
    const auto fly = make<Fly>(container, 400, 380);
    EXPECT_EQ(fly->parent(), container.get());
    EXPECT_FALSE(fly->touchable);
    step(10);
    EXPECT_EQ(fly->position(), (Point{400 - 10 * 3, 380})) << "towards the left end at three units a frame";
    fly->dispose();
    // Disposing must end the movement too, or it would go on driving a fly that is no longer in
    // use.
    EXPECT_FALSE(isTweening(fly.get()));
}

TEST_F(Elements, ARacoonCountsItsTurnsDownAndASpawnerCountsOn) {
    play({"BBB2 - a2"});
    const auto counts = [] {
        return std::pair(dynamic_cast<const Racoon&>(*at(0, 0)).cycleCounter(),
                         dynamic_cast<const Spawner&>(*at(0, 2)).cycleCounter());
    };
    // The racoon starts at 3 and goes down by one a turn, the spawner at 0 and goes up by one:
    // after two shots they stand at 1 and 2.
    EXPECT_EQ(counts(), std::pair(3, 0));
    for (const auto& [column, after] : {std::pair{10, std::pair(2, 1)}, std::pair{8, std::pair(1, 2)}}) {
        shootAt(0, column, 5);
        EXPECT_EQ(counts(), after);
    }
}

TEST_F(Elements, AProtectorCountsToFourAndStartsAgainAtOne) {
    play({"zzz 1 1"});
    const auto count = [] { return dynamic_cast<const Protector&>(*at(0, 0)).cycleCounter(); };
    // From 3 the count goes to 4 and then to 1, never passing through 0.
    EXPECT_EQ(count(), 3);
    for (const auto& [column, after] : {std::pair{10, 4}, std::pair{8, 1}}) {
        shootAt(0, column, 5);
        EXPECT_EQ(count(), after);
    }
}

TEST_F(Elements, ARacoonsNumberStandsWhiteInItsLowerMiddleOutlinedInTheDarkOfItsColour) {
    for (const int color : {1, 4}) {
        SCOPED_TRACE(color);
        play({fmt::format("BB{} 2", color)});
        const Ref<Bubble> racoon = at(0, 0);
        Ref<TextField> number;
        for (const Ref<DisplayObject>& child : racoon->children())
            number = number ? number : as<TextField>(child);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->text(), "2");
        EXPECT_EQ(number->bounds().center(), (Point{34, 42}));
        EXPECT_EQ(number->color, Color{0xffffff});
        ASSERT_TRUE(number->glow);
        // Colours count from 1 but the list from 0, so colour 1 takes entry 0 and colour 4 entry
        // 3.
        EXPECT_EQ(number->glow->color,
                  static_cast<Color>(LayoutManager::ask("Colors.txtScoreFilterColors")[color - 1].toInt()));
    }
}

TEST_F(Elements, AGrownBubbleLiftsTheBoardsClipsAboveEverythingWhenItArrives) {
    play({"a2"});
    const Ref<Sprite> clips = board().animationsContainer();
    for (const int column : {10, 8})
        shootAt(0, column, 5);
    // A copy of the bubbles before the third shot. Whatever is new afterwards and does not stand
    // where the shot was aimed is the grown one.
    const BubbleList before = grid().bubbles();
    fireAt(0, 6, 5);
    Ref<Bubble> grown;
    ASSERT_TRUE(stepUntil([&] {
        for (const Ref<Bubble>& bubble : grid().bubbles())
            if (!ArrayUtil::arrayContainsValue(before, bubble) && bubble->place() != GridPos{0, 6})
                grown = bubble;
        return grown != nullptr;
    }));
    // Something that went on top of the board while the new bubble was on its way.
    board().addChild(make<Sprite>());
    ASSERT_TRUE(isTweening(grown.get()));
    ASSERT_TRUE(stepUntil([&] { return !isTweening(grown.get()); }));
    // The last child is drawn on top, so the clips' container has to move past the sprite just
    // added when the bubble arrives.
    EXPECT_EQ(board().children().back(), clips);
}

TEST_F(Elements, AJumpingSpiderIdlesOnArrivalLandsFromTheFifthFrameAndHidesItsClipAtTheTenth) {
    play({"#2 3"});
    const Ref<Bubble> spider = at(0, 0);
    // Its clip is there from the start, hidden until the spider crouches.
    ASSERT_TRUE(spider->animation());
    EXPECT_FALSE(spider->animation()->visible);
    // Showing all bubbles must leave the idle clip hidden, or it would appear over the spider's
    // still picture.
    board().showAllBubbles();
    EXPECT_FALSE(spider->animation()->visible);
    fire(90, 5);
    ASSERT_TRUE(stepUntil([&] { return spider->animation()->currentSequence() == "jump"; }));
    // Counted from the step at which the jump sequence was first seen: idle in frames 1 to 4,
    // landing in 5 to 9, hidden at 10.
    for (int frame = 1; frame <= 10; ++frame) {
        step(1);
        SCOPED_TRACE(frame);
        const AnimationClip* clip = spider->animation();
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->visible, frame < 10);
        if (frame < 10) {
            EXPECT_EQ(clip->currentSequence(), frame < 5 ? "idle" : "land");
            // It is carried over on the animations layer, from the cell it left to the one it takes.
            EXPECT_EQ(clip->parent(), board().animationsContainer().get());
            if (frame == 5) {
                EXPECT_GT(clip->x, grid().getCellPosition(0, 0).x);
                EXPECT_LT(clip->x, grid().getCellPosition(0, 1).x);
            }
        }
    }
    EXPECT_EQ(spider->place(), (GridPos{0, 1}));
}

TEST_F(Elements, AJumpingSpiderThatIsCutLooseFallsWithItsClipInside) {
    play({"#2 3"});
    const Ref<Bubble> spider = at(0, 0);
    fire(90, 5);
    ASSERT_TRUE(stepUntil([&] { return spider->animation() && spider->animation()->currentSequence() == "jump"; }));
    // Dropped in mid-jump, while the clip is carried on the animations layer. The clip has to
    // return into the spider, or it would not fall along with it.
    spider->drop();
    ASSERT_TRUE(spider->animation());
    EXPECT_EQ(spider->animation()->parent(), spider.get());
}

TEST_F(Elements, AProtectorLightsItsSecondAndThirdSpotsOnTheirTurnsAndWiltsBeforeTheFirst) {
    play({"z 1 1"});
    const Ref<Bubble> protector = at(0, 0);
    // A clip still playing is reported as moving, so the comparison fails if the protector has not
    // come to rest within the 60 frames stepped.
    const auto restsOn = [&] {
        const AnimationClip* clip = protector->animation();
        return clip && !clip->isPlaying() ? std::string(clip->currentSequence()) : std::string("(moving)");
    };
    EXPECT_EQ(restsOn(), "state2");
    // Four turns make a full round: the two further spots light up, then it wilts, and the next
    // turn lights the first spot again.
    for (const auto& [column, after] :
         {std::pair{10, "state3"}, std::pair{8, "state4"}, std::pair{6, "pop"}, std::pair{4, "state2"}}) {
        SCOPED_TRACE(after);
        shootAt(0, column, 5);
        step(60);
        EXPECT_EQ(restsOn(), after);
    }

    // One that has nothing lit yet keeps still at the turn that lights the first spot.
    const Ref<Bubble> unlit =
        ElementCatalogue::createElement(board(), {.row = 1, .column = 0, .type = Bubble::PROTECTOR_TYPE});
    grid().registerBubble(unlit);
    // Made by hand in the middle of the game, this protector has to be registered, marked visible
    // and started here before it shows its first state.
    unlit->isVisibleOnBoard = true;
    unlit->activateOnInit();
    ASSERT_EQ(unlit->animation()->currentSequence(), "state1");
    shootAt(0, 7, 2);
    step(60);
    // The turn was counted although the picture did not change, so the count and the clip have to
    // be checked separately.
    EXPECT_EQ(unlit->toObject().cycleCounter, 1);
    EXPECT_EQ(unlit->animation()->currentSequence(), "state1");
    EXPECT_EQ(unlit->animation()->currentFrame(), 2) << "the first frame of state1, after the one of state0";
}

TEST_F(Elements, AHitSpiderNestTakesAShotWithoutAWord) {
    play({"2 - - - - r"});
    const auto risesAText = [] {
        const GameScreen* screen = GameEffects::gameScreen();
        // Looks for the rising "-1" among the screen's children; it is asked for at each frame,
        // since such a text could come and go within the turn.
        return screen && std::ranges::any_of(screen->children(), [](const Ref<DisplayObject>& child) {
                   return as<TextField>(child) && as<TextField>(child)->text() == "-1";
               });
    };
    const int shots = game().bubblesLeft();
    fire(90, 1);
    bool rose = false;
    while (ShootSystem::instance()->activeBubble()) {
        step(1);
        rose |= risesAText();
    }
    // One shot for the bubble fired and one taken by the nest.
    EXPECT_EQ(game().bubblesLeft(), shots - 2);
    EXPECT_FALSE(rose);
}

TEST_F(Elements, AMysteryRevealsWhatItDrewWhenItWasMadeAndShowsItsRevealAboveTheBoard) {
    // What a mystery hides is drawn by chance, so several boards are tried.
    for (int draw = 0; draw < 8; ++draw) {
        play({"? 2 3"});
        const auto mystery = as<Mystery>(at(0, 0));
        const Bubble::Type hidden = mystery->hiddenType();
        SCOPED_TRACE(hidden);
        // Noted before the reveal, which moves the mystery from the board to the board's parent.
        // Its position has to be converted on the way, so that it does not jump on the stage.
        const Point onStage = board().localToGlobal(mystery->position());
        EXPECT_EQ(mystery->activate(true), 1);
        EXPECT_EQ(at(0, 0)->type(), hidden);
        ASSERT_EQ(mystery->parent(), board().parent());
        EXPECT_EQ(mystery->parent()->localToGlobal(mystery->position()), onStage);
        comeToRest();
        EXPECT_TRUE(mystery->isDisposed());
    }
}

TEST_F(Elements, AChangedMulticolorShowsItsBubbleOnceTheChangeIsDoneAndMatchesByItsSafetyTimeAtTheLatest) {
    play({"1 1 P 1 1 - 2"});
    fireAt(1, 0, 1);
    ASSERT_TRUE(stepUntil([] { return at(0, 2) && at(0, 2)->is(Bubble::NORMAL_TYPE); }));
    const Ref<Bubble> changed = at(0, 2);
    EXPECT_EQ(changed->color(), 1);
    EXPECT_FALSE(changed->asset()->visible);
    ASSERT_TRUE(stepUntil([&] { return changed->asset()->visible; }, 60));
    ASSERT_FALSE(changed->toPop);
    // Moves the clock on without running the frames in between. The match is due after ten frames
    // or at its safety time, whichever comes first, so after a single frame only the clock can
    // have brought it about.
    runtime().clock().skip(800);
    step(1);
    EXPECT_TRUE(changed->toPop || changed->isDisposed()) << "before its ten frames are up";
    comeToRest();
    EXPECT_EQ(picture(), "- - - - - - 2");
    EXPECT_EQ(faultAtRest(), "");
}

TEST_F(Elements, MysteriesHideEachElementAtItsRate) {
    constexpr int DRAWS = 20000;
    play({"2"});
    // A type that was never drawn is read as 0 further down and fails its check.
    std::map<Bubble::Type, int> counts;
    for (int draw = 0; draw < DRAWS; ++draw)
        ++counts[Mystery::drawHiddenType()];
    // The rates add up to 100, leaving no room for other elements. With 20000 draws the largest,
    // 25, varies by about 0.3 points, so the tolerance of 1.2 is about four times the usual spread
    // and chance failures stay rare.
    const std::map<Bubble::Type, int> percents{{"bubble", 10},  {"wood", 20}, {"chameleon", 25}, {"toad", 10},
                                               {"spawner", 10}, {"stone", 5}, {"dart", 10},      {"bomb", 10}};
    for (const auto& [type, percent] : percents)
        EXPECT_NEAR(100.0 * counts[type] / DRAWS, percent, 1.2) << type;
}

} // namespace
} // namespace lumbrook
