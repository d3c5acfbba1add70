/*
 * Checks single bubbles on a running board and what they touch there: layers, pots, the physics
 * world, the input lock, scores and collected keys. Each test builds a level with play(), takes
 * bubbles by row and column and calls their methods directly, mostly without a shot. Scores arrive
 * through the shared dispatcher and keys are counted in a shared model, so the tests collect
 * events in a local list or compare with a count read beforehand. Moves and the engine need step()
 * to go on, while flags, types and states change within the call.
 */
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "single/events/ScoreEvent.h"
#include "single/model/KeysModel.h"
#include "single/view/game/Pot.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/HelpersSystem.h"
#include "single/view/game/systems/InputSystem.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

using BubbleBaseTest = LevelTest;
using B = BubbleTypes;

TEST_F(BubbleBaseTest, WhatMayBeMatchedOrChangedDependsOnTheTypeAsWellAsTheColour) {
    play({"1"});
    Bubble& bubble = *at(0, 0);
    // A coloured bubble of each type, and whether it may be matched and changed by a crystal ball.
    const std::tuple<B::Type, bool, bool> cases[] = {
        {B::NORMAL_TYPE, true, false},
        {B::WOOD_TYPE, false, true},
        {B::COLLECT_HEX_TYPE, false, false},
        {B::COLLECT_RHOMBUS_TYPE, false, false},
        {B::COLLECT_FROG_TYPE, false, false},
        {B::FLOWER_COUNTER_TYPE, true, false},
        {B::FLOWER_TYPE, true, false},
        {B::CHAMELEON_TYPE, true, true},
        {B::COLLECT_TRIANGLE_UP_TYPE, true, false},
    };
    for (const auto& [type, matchable, changeable] : cases) {
        // Only the type is replaced and the colour stays 1, so each difference in the table comes
        // from the type alone.
        bubble.fakeBubbleType(type);
        EXPECT_EQ(bubble.isMatchable(), matchable) << type;
        EXPECT_EQ(bubble.isChangeable(), changeable) << type;
    }
    // Back to a plain type first, so that the freeze alone accounts for the bubble blocking and no
    // longer moving.
    bubble.fakeBubbleType(B::NORMAL_TYPE);
    EXPECT_TRUE(bubble.isMovable());
    bubble.freeze();
    EXPECT_TRUE(bubble.isBlocking());
    EXPECT_FALSE(bubble.isMovable());
}

TEST_F(BubbleBaseTest, TheProtectorAndTheLidAreTwoFlags) {
    play({"1"});
    Bubble& bubble = *at(0, 0);
    bubble.protect();
    bubble.cover();
    // Both flags are set at this point. Taking the protector off must leave the lid alone, and
    // isProtected() stays true as long as either of them is set.
    bubble.unprotect();
    EXPECT_FALSE(bubble.isProtectSet());
    EXPECT_TRUE(bubble.isCoverSet());
    EXPECT_TRUE(bubble.isProtected());
    bubble.uncover();
    EXPECT_FALSE(bubble.isProtected());
}

TEST_F(BubbleBaseTest, AMoveWaitsItsDelayAndThenGlidesWithItsEase) {
    play({"1"});
    Bubble& bubble = *at(0, 0);
    const Point start = bubble.posLocal();
    const Point end = start + Point{0, 100};
    // Ten frames of movement after a delay of five. The row changes at once, the position does
    // not: after 5 frames it is still the start, after 10 it is halfway at 50 of 100, and after 15
    // it is the end.
    bubble.moveBubble(1, 0, end, {}, 10, 5, ease::LINEAR);
    EXPECT_EQ(bubble.row(), 1);
    step(5);
    EXPECT_EQ(bubble.posLocal(), start);
    step(5);
    EXPECT_NEAR(bubble.posLocal().y, start.y + 50, 1e-6);
    step(5);
    EXPECT_EQ(bubble.posLocal(), end);
}

TEST_F(BubbleBaseTest, OnTheBoardTheBottomLayerIsJustAboveTheAimingLayerAndFlowersLieUnderIt) {
    play({"1 2 3"});
    Board& onBoard = board();
    at(0, 2)->setOnBottomLayer();
    const int aimIndex = onBoard.childIndex(onBoard.aimContainer());
    EXPECT_EQ(onBoard.childIndex(at(0, 2)), aimIndex + 1);
    // A flower goes to index 0, beneath the aiming layer. That leaves the aiming layer at 1 and
    // the bubble placed before it at 2, still directly above the layer.
    at(0, 1)->fakeBubbleType(B::FLOWER_COUNTER_TYPE);
    at(0, 1)->setOnBottomLayer();
    EXPECT_EQ(onBoard.childIndex(at(0, 1)), 0);
    EXPECT_EQ(onBoard.childIndex(onBoard.aimContainer()), 1);
    EXPECT_EQ(onBoard.childIndex(at(0, 2)), 2);
}

TEST_F(BubbleBaseTest, AMeteoriteHitScoresOnceMoreThanThePop) {
    play({"1 2"});
    std::vector<ScoreEvent> scores;
    const auto listener = make<Object>();
    Context::dispatcher().on(ScoreEvent::DEFAULT, listener.get(),
                             [&](const ScoreEvent& event) { scores.push_back(event); });
    at(0, 0)->onMeteorite();
    // One hit sends two scores: first an extra one for a match of length 1 in the bubble's colour,
    // then the one that carries the bubble's type. Stopping here on a wrong count keeps the
    // indexing below in range.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].bubbleType, "");
    EXPECT_EQ(scores[0].matchLength, 1);
    EXPECT_EQ(scores[0].color, 1);
    EXPECT_EQ(scores[1].bubbleType, B::NORMAL_TYPE);
}

TEST_F(BubbleBaseTest, AFallingBodyJoinsTheBoardsWorldAndNamesItsBubble) {
    play({"1 2"});
    PhysicsWorld* space = board().physicSpace();
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space, board().dropSystem().physicSpace());

    Bubble& loose = *at(0, 1);
    loose.createPhysicBody(nullptr);
    // A body made with no world exists but belongs to none. The next call passes the board's
    // world, and then the body is in it, leads back to its bubble and stands at the bubble's
    // global position.
    EXPECT_EQ(loose.physicBody()->world(), nullptr);
    loose.createPhysicBody(space);
    EXPECT_EQ(loose.physicBody()->world(), space);
    EXPECT_EQ(loose.physicBody()->userData<Bubble>(), &loose);
    EXPECT_EQ(loose.physicBody()->callbackType(), Pot::CB_TYPE_BUBBLE);
    EXPECT_EQ(loose.physicBody()->position(), loose.posGlobal());
}

TEST_F(BubbleBaseTest, EachPotKnowsThePostsItStandsUpAndTakesThemOutOfTheWorld) {
    play({"1 2"});
    const std::vector<Ref<Pot>> pots = board().dropSystem().pots();
    ASSERT_EQ(pots.size(), 5u);
    std::vector<std::size_t> posts;
    for (const Ref<Pot>& pot : pots)
        posts.push_back(pot->physicBodies.size());
    // The first pot owns two posts and the other four one each, six posts for five pots.
    EXPECT_THAT(posts, testing::ElementsAre(2, 1, 1, 1, 1));
    // The reference keeps the post alive after its pot is disposed, so that its world can still be
    // asked for below.
    const Ref<PhysicsBody> post = pots[2]->physicBodies.front();
    EXPECT_EQ(post->world(), board().physicSpace());
    EXPECT_EQ(post->callbackType(), Pot::CB_TYPE_POT_EDGE);
    pots[2]->dispose();
    EXPECT_EQ(post->world(), nullptr);
}

TEST_F(BubbleBaseTest, WhileTheEngineRunsTheBoardInputIsLocked) {
    play({"1 1"});
    EXPECT_NE(HelpersSystem::instance(), nullptr);
    // The lock is on as soon as the event has been sent, before any frame has run, and is off
    // again after the one frame that the engine takes.
    utils().dispatchBoardEvent(BoardEvent::START_ENGINE);
    EXPECT_TRUE(InputSystem::instance()->locked);
    step(1);
    EXPECT_FALSE(InputSystem::instance()->locked);
    EXPECT_FALSE(board().engineRunning());
}

TEST_F(BubbleBaseTest, OnlyABiteOrTheEndOfAStateSetsTheOpacity) {
    play({"1"});
    Bubble& bubble = *at(0, 0);
    bubble.bite();
    EXPECT_DOUBLE_EQ(bubble.alpha, 0.5);
    // The bite comes first, so the states are entered at half opacity. None of the three touches
    // it, and leaving them for NO_STATE is what brings back 1.
    for (const B::State state : {B::LOCKED_STATE, B::FROZEN_STATE, B::BUTTERFLY_STATE}) {
        bubble.setState(state);
        EXPECT_DOUBLE_EQ(bubble.alpha, 0.5) << state;
    }
    bubble.setState(B::NO_STATE);
    EXPECT_DOUBLE_EQ(bubble.alpha, 1);
}

TEST_F(BubbleBaseTest, AKeyShowsOnThePictureAndIsCollectedByACatch) {
    play({"1 2"});
    Bubble& bubble = *at(0, 0);
    const auto texture = [](std::string_view name) {
        return Context::assetsManager().getTexture(fmt::format("bubble/{}", name));
    };
    // The plain picture is remembered before the key replaces it, to show that removing the key
    // restores exactly that texture.
    const auto own = bubble.asset()->texture();
    bubble.setHasKey(true);
    EXPECT_EQ(bubble.asset()->texture(), texture("key1"));
    bubble.setHasKey(false);
    EXPECT_EQ(bubble.asset()->texture(), own);

    const int before = Context::keysModel().keysCollected();
    at(0, 1)->setHasKey(true);
    at(0, 1)->onCatch();
    EXPECT_EQ(Context::keysModel().keysCollected(), before + 1);
}

TEST_F(BubbleBaseTest, TheFinaleShowsEveryBubble) {
    play({"1 2"});
    at(0, 0)->changeBubbleVisibility(false);
    board().showAllBubbles();
    EXPECT_TRUE(at(0, 0)->visible);
}

} // namespace
} // namespace lumbrook
