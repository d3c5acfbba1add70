#include "core/utils/ActionsQueue.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

TEST(ActionsQueueTest, CompletesOnlyWhenAStepLeavesItEmpty) {
    std::string log;
    const auto note = [&](char letter) { return Action::detached([&log, letter] { log += letter; }); };
    ActionsQueue queue(note('!'));
    queue.pushAction(note('x'));
    queue.clearActions();
    queue.pushAction(note('a'));
    queue.pushAction(Action::detached([&] { queue.pushAction(note('b')); }));
    for (int step = 0; step < 4; ++step)
        queue.executeNext();
    EXPECT_EQ(log, "ab!");
}

} // namespace
} // namespace lumbrook
