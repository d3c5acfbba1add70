/*
 * Plays seeded random boards with random actions and checks that the board stays consistent, that
 * turns end, and that objects do not pile up. Each attempt draws a layout, a goal and settings,
 * then acts until the level closes, the steps run out or something fails. It may wait for the
 * finale or for rest, or leave the board in mid-action for the next attempt to replace. The live
 * objects on a plain board are counted before and after all attempts.
 */
#include "core/utils/ArrayUtil.h"
#include "platform/runtime/SeededRandom.h"
#include "single/elements/ElementTest.h"
#include "single/model/vos/SlotVO.h"
#include "single/view/game/systems/InputSystem.h"

#include <cstdlib>
#include <set>

namespace lumbrook {
namespace {

// These codes are used as they stand. The cage's code n is in neither list, because randomLayout()
// places it itself.
const std::vector<std::string> COLORLESS{"j", "P", "F", "E", "L", "C",  "G",   "r",    "i",  "k",  "?",  "h",  "b",
                                         "d", "w", "y", "p", "x", "zz", "zzz", "zzzz", "CV", "CA", "CR", "CH", "H"};
const std::vector<std::string> COLORED{"c", "B", "BBB", "CT", "CN", "u", "g",  "m", "q", "f",
                                       "#", "a", "t",   "s",  "l",  "=", "==", "e", "*", "/"};

constexpr int SHOTS = 12;
// Not every step shoots, so the number of shots alone would not bound the loop.
constexpr int MOST_STEPS = 30;
constexpr int TURN_LIMIT = 30 * FRAMES_PER_SECOND;

// Text that is no number counts as 0, as std::atoi has it, and does not give the fallback.
int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// Plays random boards of every element with random goals, help, shots, boosters and undos. SOAK_ATTEMPTS sets how
/// many, and SOAK_SEED the first one's seed; the same two play the same run.
class Soak : public ElementTest {
protected:
    Soak() { levelNo = LEVELS_WON + 1; }

    // The limit must be at least 1, so callers check for an empty list first.
    int below(int limit) { return _dice.integer(0, limit - 1); }
    bool chance(int percent) { return below(100) < percent; }

    void attempt(int seed) {
        // Seeding anew for each attempt lets a failing seed be drawn again alone, with SOAK_SEED
        // set to it and SOAK_ATTEMPTS to 1.
        _dice.seed(seed);
        const std::vector<std::string> rows = randomLayout(chance(15));
        const std::string layout = fmt::format("{}", fmt::join(rows, "\n"));
        SCOPED_TRACE(fmt::format("seed {}:\n{}", seed, layout));
        goals = {randomGoal(layout)};
        settings.set("bubbles", SHOTS);
        settings.set("enableRig", chance(30));
        settings.set("rigSettings", chance(50) ? "e" : "r");
        play(rows);

        // A failed ASSERT leaves only the function it stands in, so the loop has to ask for
        // failures itself.
        for (int count = 0; count < MOST_STEPS && isOpen() && !HasFailure(); ++count)
            act();
        if (HasFailure())
            return;
        if (game().started() && game().checkTaskDone())
            ASSERT_TRUE(stepUntil([] { return !game().started(); }, 3 * TURN_LIMIT)) << "The finale never ends";
        else if (chance(70)) // The others are left in the middle of whatever is going on.
            checkAtRest();
        if (!game().started()) {
            ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
        }
    }

private:
    static bool isOpen() { return game().started() && !game().checkTaskDone() && game().bubblesLeft() > 0; }

    TaskVO randomGoal(const std::string& layout) {
        constexpr std::pair<const char*, std::string_view> ITEMS[] = {
            {"n", TaskVO::CAGE_TASK}, {"CT", TaskVO::FROG_TASK}, {"CN", TaskVO::NUT_TASK}, {"CV", TaskVO::BEE_TASK}};
        // A cage takes the goal whenever there is one. The search runs over plain text, so no
        // other code may contain a small n.
        for (const auto& [code, task] : ITEMS)
            if (layout.find(code) != layout.npos && (task == TaskVO::CAGE_TASK || chance(30)))
                return {.taskType = std::string(task), .amount = 1};
        return {.taskType = std::string(TaskVO::COLOR_TASK), .target = 1, .amount = 5 + below(40)};
    }

    // The density is the percentage of slots that get an element. At 50, about 46 in 100 are plain
    // bubbles and 4 are empty.
    std::string randomSlot(const std::vector<std::string>& codes, int density) {
        const std::string color = std::to_string(1 + below(3));
        if (!chance(density))
            return chance(8) ? "-" : color;
        const std::string& code = codes[below(static_cast<int>(codes.size()))];
        if (!ArrayUtil::arrayContainsValue(COLORED, code))
            return code;
        return code + color + (chance(5) ? "*" : "");
    }

    std::vector<std::string> randomLayout(bool hasCage) {
        // A few kinds meet each other more often than all at once do.
        std::vector<std::string> codes = COLORLESS;
        codes.insert(codes.end(), COLORED.begin(), COLORED.end());
        // Half the boards keep 3 to 8 kinds; 99 is more than all the codes together, so the others
        // keep everything.
        for (const int kinds = chance(50) ? 3 + below(6) : 99; std::ssize(codes) > kinds;)
            codes.erase(codes.begin() + below(static_cast<int>(codes.size())));

        const int density = 15 + below(55);
        std::set<GridPos> taken;
        // Reserved before the scan, so that no big element drawn earlier can cover it. The slot
        // drawn there then collides and becomes the cage.
        if (hasCage)
            taken.insert({2, 5});
        std::vector<std::string> rows(hasCage ? 7 : 3 + below(11));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < Board::MAX_COLUMNS - row % 2; ++column) {
                std::string code = randomSlot(codes, density);
                // A big element also covers slots that the scan reaches later; those collide and
                // turn into dashes.
                const std::vector<GridPos> places = coveredPlaces(SlotVO{code + "o"}.type(), {row, column}, row % 2);
                if (std::ranges::any_of(places, [&](GridPos place) { return taken.contains(place); }))
                    code = hasCage && row == 2 && column == 5 ? "n" : "-";
                else
                    taken.insert(places.begin(), places.end());
                rows[row] += (column > 0 ? " " : "") + code;
            }
        }
        return rows;
    }

    void act() {
        const std::array<std::string, 3> specials{HelpersModel::FAIRY, HelpersModel::ROCKET, HelpersModel::RAINBOW};
        const int choice = below(100);
        if (choice < 15) {
            use(HelpersModel::UNDO);
        } else if (choice < 27) {
            smashAnything();
        } else {
            if (chance(25))
                use(specials[below(3)]);
            // Angles run from 25 to 155, evenly to both sides of straight up.
            shoot(aimPoint(25 + below(131)));
        }
        // Without a pause the next action meets effects that are still running.
        step(chance(50) ? 0 : below(60));
        if (game().started()) {
            // Positions are not checked here, since bubbles may still be moving.
            ASSERT_EQ(registryFault(), "");
        }
    }

    /// As the booster's button does.
    static void use(const std::string& helper) {
        if (!game().activeHelper().empty())
            return;
        // One is added before each use, so the booster is there to spend.
        Context::helpersModel().addLocalGift(helper);
        Context::helpersModel().useHelper(helper, true);
        const auto isOver = [] {
            return !isOpen() || (InputSystem::instance()->mode() == InputSystem::NORMAL_MODE &&
                                 !ShootSystem::instance()->disabled());
        };
        ASSERT_TRUE(stepUntil(isOver)) << helper << " never ends";
    }

    void smashAnything() {
        const BubbleList bubbles = grid().bubbles();
        const Ref<Bubble> target = bubbles.empty() ? nullptr : bubbles[below(static_cast<int>(bubbles.size()))];
        // The target must accept the booster and not be moving.
        if (target && target->isHelperDestroyable() && !isTweening(target))
            smash(target);
    }

    static void shoot(Point target) {
        ASSERT_TRUE(stepUntil([&] { return !isOpen() || cannon().canShoot(target); })) << "The launcher stays empty";
        // The wait also ends when the level closes, and then nothing may be fired.
        if (!isOpen())
            return;
        ShootSystem::instance()->shoot(target);
        const auto isOver = [] { return !game().started() || !ShootSystem::instance()->activeBubble(); };
        ASSERT_TRUE(stepUntil(isOver, TURN_LIMIT)) << "The turn never ends: " << picture();
    }

    static void checkAtRest() {
        // A cage's swing never stops crushing things, and a late effect may still win the level.
        const auto isDone = [] {
            // The fault is part of the condition, so a passing disagreement is tolerated and only
            // one that lasts to the limit fails.
            return !game().started() || game().checkTaskDone() || board().isCageLevel() ||
                   (utils().isBoardSettled() && !utils().pendingAnimationsInProgress() && faultAtRest().empty());
        };
        ASSERT_TRUE(stepUntil(isDone, TURN_LIMIT)) << "The board never rests: " << faultAtRest() << "\n" << picture();
    }

    // All draws of an attempt come from here in order, so adding or moving one changes what every
    // seed plays.
    SeededRandom _dice;
};

TEST_F(Soak, RandomBoardsStayInOrder) {
    const int first = setting("SOAK_SEED", 1);
    const auto countObjectsOnPlainBoard = [this] {
        // The board has no nut, so this goal stays unmet and no finale disturbs the count.
        goals = {{.taskType = std::string(TaskVO::NUT_TASK), .amount = 99}};
        play({"1 2 3"});
        Context::popUpManager().addBackgroundScreen(); // The dimmer is made once, when first needed.
        Context::popUpManager().removeBackgroundScreen();
        step(600);
        return DisplayObject::liveCount();
    };
    const int objectsAtFirst = countObjectsOnPlainBoard();
    for (int seed = first; seed < first + setting("SOAK_ATTEMPTS", 12) && !HasFailure(); ++seed)
        attempt(seed);
    // Fewer objects are fine; more means that an attempt left some behind.
    EXPECT_LE(countObjectsOnPlainBoard(), objectsAtFirst);
    for (const auto& [kind, names] : runtime().missing())
        EXPECT_THAT(names, testing::IsEmpty());
}

} // namespace
} // namespace lumbrook
