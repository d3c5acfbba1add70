/*
 * Drives tweens, timelines, delayed calls and timers one frame at a time and compares the value of
 * a field after each frame with a list worked out by hand. Tweens made by the fixture are linear,
 * which keeps those lists simple. Callbacks append to a log, whose text shows which of them ran
 * and in what order.
 */
#include "platform/tween/Tween.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Timer.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

struct Dial : Object {
    double a = 0;
    double b = 0;
    std::string log;
    void first() { log += "1"; }
    void second() { log += "2"; }
};

struct TweenTest : testing::Test {
    Tween& slide(double& field, double value, double frameCount) {
        return tween(dial, frames(frameCount)).field(field, value).ease(ease::LINEAR);
    }
    Action note(const char* text) {
        // The runtime owns these actions, so they still run after the dial has been disposed of; a
        // missing note then means that the tween itself was stopped.
        return {&run, [this, text] { log += text; }};
    }
    /// The value of `a` after each of some frames.
    std::vector<double> watch(int frameCount) {
        std::vector<double> values;
        for (int i = 0; i < frameCount; ++i) {
            run.step();
            // Rounding to three decimals lets whole lists be compared for equality.
            values.push_back(std::round(dial->a * 1000) / 1000);
        }
        return values;
    }

    Runtime run;
    Ref<Dial> dial = make<Dial>();
    std::string log;
};

using Values = std::vector<double>;

TEST(Ease, CurvesHaveTheirUsualShapes) {
    // The default curve slows towards its end: 1 - 0.5 * 0.5 is 0.75.
    EXPECT_DOUBLE_EQ(Ease()(0.5), 0.75);
    EXPECT_DOUBLE_EQ(ease::CUBIC_IN(0.5), 0.125);
    EXPECT_DOUBLE_EQ(ease::QUAD_IN_OUT(0.75), 0.875);
    EXPECT_NEAR(ease::BACK_OUT(0.58), 1.1, 0.001);
    EXPECT_GT(ease::ELASTIC_OUT(0.15), 1.3);
    // The bounce touches its final value at these fractions of the time, before the end.
    for (const double landing : {1.0, 2.0, 2.5})
        EXPECT_NEAR(ease::BOUNCE_OUT(landing / 2.75), 1, 1e-9);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRepeatsBackAndForth) {
    slide(dial->a, 20, 2).delay(frames(2)).repeat(2).yoyo().onRepeat(note("r")).onComplete(note("c"));
    dial->a = 10;
    // Two frames of delay leave the 10 set after the tween was made, which becomes its start.
    // Three passes of two frames follow, 10 to 20, back to 10 and up again, and the ninth frame
    // shows that it has stopped.
    EXPECT_EQ(watch(9), (Values{10, 10, 15, 20, 15, 10, 15, 20, 20}));
    EXPECT_EQ(log, "rrc");
    EXPECT_FALSE(isTweening(dial));
}

TEST_F(TweenTest, AFromTweenAppliesAtOnce) {
    tweenFrom(dial, frames(2)).field(dial->a, 8).ease(ease::LINEAR).delay(frames(1));
    EXPECT_EQ(dial->a, 8);
    // The start value is held through the frame of delay, and then the field returns to the 0 it
    // had before.
    EXPECT_EQ(watch(3), (Values{8, 4, 0}));
}

TEST_F(TweenTest, CanBeHeldFinishedAndPlayedBackwards) {
    const auto held = slide(dial->a, 4, 4).paused().onComplete(note("c")).onReverseComplete(note("b")).ref();
    EXPECT_EQ(watch(2), (Values{0, 0}));
    held->restart();
    EXPECT_EQ(watch(1), Values{1});
    held->complete();
    // A tween that is already complete does not report it twice.
    held->complete();
    EXPECT_EQ(dial->a, 4);
    EXPECT_EQ(log, "c");
    held->reverse();
    EXPECT_EQ(watch(5), (Values{3, 2, 1, 0, 0}));
    held->seek(frames(3));
    held->play();
    // From the third of four frames one more step reaches the end, and completion is reported
    // again because the tween had been played back.
    EXPECT_EQ(watch(1), Values{4});
    EXPECT_EQ(log, "cbc");
}

TEST_F(TweenTest, ANewerTweenTakesOnlyThePropertiesItShares) {
    slide(dial->a, 100, 10).field(dial->b, 10).onComplete(note("both "));
    run.step();
    slide(dial->a, 50, 20).onComplete(note("lost "));
    run.step();
    // Takes the field from the second tween, which has no other and so ends without its note. The
    // first tween goes on moving its remaining field and completes later.
    slide(dial->a, -1, 2).onComplete(note("last "));
    run.step(30);

    EXPECT_EQ(dial->a, -1);
    EXPECT_EQ(dial->b, 10);
    EXPECT_EQ(log, "last both ");
}

TEST_F(TweenTest, EndsWithItsScopeAndKeepsItsTargetUntilThen) {
    const auto level = make<Object>();
    slide(dial->a, 1, 2).onComplete(note("own scope "));
    slide(dial->b, 1, 2).in(level).onComplete(note("outlived "));
    tween(dial, frames(1)).repeat(Animation::FOREVER).in(level);
    tween(dial, frames(9)).in(level).onComplete(note("too late "));
    const Weak<Dial> watched = dial;
    // Ends the tween scoped to the dial itself, while those scoped to the level keep running and
    // keep the dial alive.
    release(dial);

    run.step(3);
    EXPECT_EQ(watched.lock()->b, 1);
    endScope(level);
    run.step(10);
    EXPECT_EQ(log, "outlived ");
    EXPECT_TRUE(watched.expired());
}

TEST_F(TweenTest, ATargetMayDisposeOfItselfInItsOwnCallback) {
    Dial* self = dial.get();
    slide(self->a, 4, 4).onComplete(note("completed")).onUpdate({self, [this, self] {
                                                                     release(dial);
                                                                     // The reference was emptied on the line before, so
                                                                     // the object has to last beyond its own callback.
                                                                     self->b = 1;
                                                                 }});
    run.step(5);
    EXPECT_EQ(log, "");
}

TEST_F(TweenTest, DelayedCallsRunInOrderAndNeverInTheFrameThatMadeThem) {
    run.post({dial, [this] { delayedCall(frames(0), note("posted ")); }});
    delayedCall(frames(1), note("one "));
    delayedCall(frames(0), {dial, [this] { delayedCall(frames(0), note("nested ")); }});
    delayedCall(seconds(0.1), Action::detached([this] { log += "tenth"; }));
    run.step();
    // The posted call and the one with no delay both ran in this frame, but the delayed calls they
    // made wait for the next.
    EXPECT_EQ(log, "one ");
    run.step(4);
    EXPECT_EQ(log, "one posted nested ");
    // The sixth frame, where a tenth of a second falls due.
    run.step();
    EXPECT_EQ(log, "one posted nested tenth");
}

TEST_F(TweenTest, DelayedCallsAreCancelledByMethod) {
    delayedCall(frames(1), {dial, &Dial::first});
    delayedCall(frames(1), {dial, &Dial::second});
    killDelayedCalls(dial, &Dial::first);
    // Leaves delayed calls alone, so the second one still runs.
    killTweensOf(dial);
    run.step();
    EXPECT_EQ(dial->log, "2");
}

TEST_F(TweenTest, ATimelineChainsItsTweensAndRewindsThemToRepeat) {
    timeline(dial)
        .append(slide(dial->a, 2, 2))
        .call(note("mid "))
        .append(slide(dial->a, 10, 2), frames(1))
        .call(note("end "))
        .repeat(1)
        .onComplete(note("done"));
    EXPECT_TRUE(isTweening(dial));
    // One round takes five frames: two up to 2, one of gap, then 6 and 10. The repeat starts from
    // 0 again, so the rewind restores the field and not just the time.
    EXPECT_EQ(watch(11), (Values{1, 2, 2, 6, 10, 1, 2, 2, 6, 10, 10}));
    EXPECT_EQ(log, "mid end mid end done");
}

TEST_F(TweenTest, ATimerFollowsTheClockWithoutBursts) {
    Timer timer;
    timer.start(1000, {dial, &Dial::first});
    run.step(3 * FRAMES_PER_SECOND);
    EXPECT_EQ(dial->log, "111");
    run.clock().skip(60'000);
    // The skipped minute held sixty intervals but yields a single call.
    run.step(5);
    EXPECT_EQ(dial->log, "1111");
    // Replaces the repeating call, so two more seconds add one "2" and no further "1".
    timer.startOnce(50, {dial, &Dial::second});
    run.step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(dial->log, "11112");
    EXPECT_FALSE(timer.isRunning());
}

} // namespace
} // namespace lumbrook
