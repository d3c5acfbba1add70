/*
 * Plays seeded random games on one level and checks that each turn ends, that the grid and the
 * display list agree, and that no display object outlives its board. A plain one-bubble board is
 * played first to get the baseline counts, then a random board takes up to 30 turns of an optional
 * helper and a shot. Playing the plain board again at the end makes the live count comparable with
 * the baseline.
 */
#include "core/utils/ArrayUtil.h"
#include "single/model/HelpersModel.h"
#include "single/view/game/systems/InputSystem.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

/// Random shots, boosters and undos on random boards of every element, where they meet as no level has them meet.
class SoakTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    // GoogleTest runs the constructor before SetUp, so the seed is in the options before any
    // set-up reads them.
    SoakTest() { options.runtime.seed = GetParam(); }

    static std::vector<std::string> randomRows() {
        const std::vector<std::string> elements{"c", "j", "P", "BBB", "H", "CN", "F", "E", "L", "C", "CV", "G", "r",
                                                "u", "g", "m", "q",   "f", "#",  "i", "a", "t", "k", "s",  "?", "h",
                                                "l", "b", "d", "w",   "y", "p",  "z", "=", "x", "e", "1*"};
        std::vector<std::string> rows{"1 2 3 1 2 3 1 2 3 1 2", "1 CT1 O 2 2 3 CR 3 1 1", "2 O O O 1 3 O O 2 3 3",
                                      "3 O O 1 2 2 O 1 1 2"};
        for (int row = 4; row < 11; ++row) {
            std::vector<std::string> slots;
            // Even rows hold 11 slots and odd rows 10, so row 4 gets 11 and row 5 gets 10.
            // std::ssize is signed, which keeps the comparison with the int expression free of
            // sign conversion.
            while (std::ssize(slots) < 11 - row % 2)
                slots.push_back(MathUtil::flipCoin(0.4) ? *ArrayUtil::getRandomElement(elements) : "123");
            rows.push_back(fmt::format("{}", fmt::join(slots, " ")));
        }
        return rows;
    }

    // A failed ASSERT leaves this helper but not the test, so the current turn still runs on and
    // the HasFailure check ends the loop afterwards.
    static void use(const std::string& helper) {
        Context::helpersModel().addLocalGift(helper);
        Context::helpersModel().useHelper(helper, true);
        ASSERT_TRUE(stepUntil([] {
            // Smash waits for a tap on a bubble. The predicate runs repeatedly, so the tap is
            // repeated for as long as that mode lasts; back() needs a grid that is not empty.
            if (InputSystem::instance()->mode() == InputSystem::Mode::Smash) {
                const Point target = grid().bubbles().back()->pos();
                currentStage().touch(TouchPhase::Began, target);
                currentStage().touch(TouchPhase::Ended, target);
            }
            return InputSystem::instance()->mode() == InputSystem::Mode::Normal && !ShootSystem::instance()->disabled();
        })) << helper;
    }

    static void checkGrid() {
        for (const auto& [place, bubble] : board().bubbleDictionary()) {
            const std::string what = fmt::format("{} at {}, {}", bubble->type(), place.row, place.column);
            EXPECT_FALSE(bubble->isDisposed()) << what;
            // A bubble can be registered under several cells: its own place and those listed in
            // its connectedBubbles.
            EXPECT_TRUE(bubble->place() == place || ArrayUtil::arrayContainsValue(bubble->connectedBubbles, place))
                << what;
            if (bubble->isPlain()) {
                EXPECT_LT(distance(bubble->position(), grid().getCellPosition(place.row, place.column)), 1) << what;
            }
        }
        // The reverse check: a bubble still on display must be the one the grid holds at its row
        // and column.
        for (const Ref<DisplayObject>& child : board().children()) {
            if (const Ref<Bubble> bubble = as<Bubble>(child)) {
                EXPECT_EQ(at(bubble->row(), bubble->column()), bubble) << "a stray " << bubble->type();
            }
        }
    }
};

TEST_P(SoakTest, EveryTurnEndsTheGridStaysSoundAndNothingIsLeftBehind) {
    settings.set("bubbles", 200);
    play({"1"});
    Context::popUpManager().addBackgroundScreen(); // The dimmer is made once, when first needed.
    Context::popUpManager().removeBackgroundScreen();
    step(200);
    const int objectsBefore = DisplayObject::liveCount();
    const auto missingBefore = runtime().missing();

    play(randomRows());
    for (int turn = 0; turn < 30 && grid().bubbles().size() > 20 && !HasFailure(); ++turn) {
        // "undo" is listed twice, so it takes two of the six equal chances.
        const std::vector<std::string> helpers{"rocket", "rainbow", "fairy", "smash", "undo", "undo"};
        if (game().activeHelper().empty() && MathUtil::flipCoin(0.4))
            use(*ArrayUtil::getRandomElement(helpers));
        fire(MathUtil::randomNumber(21, 159));
        finishTurn();
        // Checks after turns 4, 9, 14 and so on, once everything has come to rest, since a bubble
        // in motion may be away from its cell.
        if (turn % 5 == 4) {
            step(200);
            settle();
            checkGrid();
        }
    }
    EXPECT_EQ(runtime().missing(), missingBefore);

    play({"1"});
    step(200);
    EXPECT_EQ(DisplayObject::liveCount(), objectsBefore);
}

// The end of the range is excluded, so the seeds are 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Range(1, 5));

} // namespace
} // namespace lumbrook
