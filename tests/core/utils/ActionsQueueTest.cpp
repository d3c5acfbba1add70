#include "core/utils/ActionsQueue.h"
#include "platform/runtime/Runtime.h"
#include "support/PlatformTest.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

using ActionsQueueTest = PlatformTest;

/// A queue whose actions and completion write their letters into a log.
struct Fixture {
    std::string log;
    Ref<ActionsQueue> queue = make<ActionsQueue>(note('!'));

    Action note(char letter) {
        return Action::detached([this, letter] { log += letter; });
    }
    /// An action that writes its letter and gives its params' count.
    ActionsQueue::Function counting(char letter) {
        return ActionsQueue::Function::detached([this, letter](const Value::List& params) {
            log += letter;
            return Value(static_cast<double>(params.size()));
        });
    }
};

TEST_F(ActionsQueueTest, CompletesOnlyWhenAStepLeavesItEmpty) {
    Fixture fixture;
    ActionsQueue& queue = *fixture.queue;
    queue.pushAction(fixture.note('x'));
    queue.clearActions();
    queue.executeFirst();
    queue.pushAction(fixture.note('a'));
    queue.pushAction(Action::detached([&] { queue.pushAction(fixture.note('b')); }));
    for (int step = 0; step < 4; ++step)
        queue.executeNext();
    EXPECT_EQ(fixture.log, "ab!");
}

TEST_F(ActionsQueueTest, RunsTheActionAtAnIndexWithItsParams) {
    Fixture fixture;
    ActionsQueue& queue = *fixture.queue;
    queue.pushAction(fixture.counting('b'), {1, 2});
    queue.unshiftAction(fixture.counting('a'));
    queue.pushAction(fixture.counting('c'), {3});
    queue.pushAction(fixture.counting('d'));
    queue.reverseActions(); // d c b a

    EXPECT_EQ(queue.executeAction(2), Value(2.0));
    EXPECT_EQ(queue.executeAction(7), Value());
    EXPECT_EQ(fixture.log, "b");
    EXPECT_EQ(queue.actionsNo(), 3);
    EXPECT_EQ(queue.shiftAction()->params.size(), 0u); // d
    EXPECT_EQ(queue.popAction()->params.size(), 0u);   // a
    EXPECT_EQ(fixture.log, "b");

    queue.pushAction(fixture.counting('e'));
    EXPECT_EQ(queue.executeLast(), Value(0.0));
    EXPECT_TRUE(queue.nextAction());
    EXPECT_EQ(queue.executeFirst(), Value(1.0));
    EXPECT_FALSE(queue.nextAction());
    EXPECT_TRUE(queue.lastCalledAction());
    EXPECT_EQ(fixture.log, "bec!");
    EXPECT_FALSE(queue.popAction() || queue.shiftAction());
}

TEST_F(ActionsQueueTest, AnActionBecomesTheLastCalledOnceItHasRun) {
    ActionsQueue queue;
    bool isKnownWhileRunning = true;
    queue.pushAction(Action::detached([&] { isKnownWhileRunning = static_cast<bool>(queue.lastCalledAction()); }));
    queue.executeFirst();
    EXPECT_FALSE(isKnownWhileRunning);
    EXPECT_TRUE(queue.lastCalledAction());
}

TEST_F(ActionsQueueTest, AnActionKnowsTheObjectItIsCalledOn) {
    const auto owner = make<Object>();
    ActionsQueue queue;
    queue.pushAction(Action(owner, [] {}));
    queue.pushAction(Action::detached([] {}));
    EXPECT_EQ(queue.shiftAction()->thisObj.get(), owner.get());
    EXPECT_EQ(queue.shiftAction()->thisObj.get(), nullptr);
}

TEST_F(ActionsQueueTest, EachExecutionModeRunsTheQueueDownAndReportsOnce) {
    Fixture fixture;
    ActionsQueue& queue = *fixture.queue;
    for (const char letter : {'a', 'b', 'c'})
        queue.pushAction(fixture.note(letter));
    queue.instantExecution(fixture.note('1'));
    EXPECT_EQ(fixture.log, "abc1");

    fixture.log.clear();
    for (const char letter : {'a', 'b'})
        queue.pushAction(fixture.note(letter));
    queue.delayedExecution(0.5, fixture.note('2'));
    runtime().step(28);
    EXPECT_EQ(fixture.log, "");
    runtime().step(4);
    EXPECT_EQ(fixture.log, "a");
    queue.pushAction(fixture.note('c'));
    runtime().step(30);
    runtime().step(60);
    EXPECT_EQ(fixture.log, "ab") << "ticks only as often as there were actions when it started";

    fixture.log.clear();
    const auto source = make<EventDispatcher>();
    queue.pushAction(fixture.note('d'));
    queue.eventExecution(source, Event::COMPLETE, fixture.note('3'));
    EXPECT_EQ(fixture.log, "c");
    EXPECT_EQ(queue.eventType(), "complete");
    source->dispatch(Event::COMPLETE);
    EXPECT_EQ(fixture.log, "cd3");
    EXPECT_EQ(queue.eventType(), "");

    fixture.log.clear();
    queue.pushAction(fixture.note('e'));
    queue.pushAction(fixture.note('f'));
    queue.eventExecution(source, Event::COMPLETE);
    EXPECT_EQ(queue.eventType(), "complete");
    source->dispatch(Event::CHANGE);
    EXPECT_EQ(fixture.log, "e");
    source->dispatch(Event::COMPLETE);
    queue.pushAction(fixture.note('g'));
    source->dispatch(Event::COMPLETE);
    EXPECT_EQ(fixture.log, "ef3") << "the event mode ends when the queue runs empty";
}

TEST_F(ActionsQueueTest, DestroyDropsTheCompletion) {
    Fixture fixture;
    ActionsQueue& queue = *fixture.queue;
    queue.pushAction(fixture.note('a'));
    queue.destroy();
    EXPECT_EQ(queue.actionsNo(), 0);
    queue.pushAction(fixture.note('b'));
    queue.executeFirst();
    EXPECT_EQ(fixture.log, "b");
}

} // namespace
} // namespace lumbrook
