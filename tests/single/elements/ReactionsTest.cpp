/*
 * Plays small boards from a table, takes one or a few shots on each, and compares the resulting
 * picture of the board with a pattern. The shots are taken one at a time, each on a board that has
 * come to rest. The picture, the shot count, an extra condition and the registry are then checked
 * together. After that the last shot alone is undone, and the text recorded just before it must
 * come back exactly, so each row of the table tests both the effect and its undo.
 */
#include "single/elements/ElementTest.h"

namespace lumbrook {
namespace {

using B = BubbleTypes;

// Real rows count from 0, so -1 can never be a target; take() then ignores the column and fires at
// 90 degrees.
constexpr int STRAIGHT_UP = -1; // As a row: the shot flies up the middle, under column 5.

// The table fills most shots by position, so the member order matters: {} is colour 1 straight up,
// {1, 0, 4} is colour 4 aimed at row 1, column 0.
struct Shot {
    int row = STRAIGHT_UP;
    int column = 0;
    int color = 1;
    B::Type type = B::NORMAL_TYPE;
};

struct Reaction {
    std::string name;
    std::vector<std::string> layout;
    std::vector<Shot> shots;
    // Must match the whole picture, so whatever may vary needs a wildcard. Groups and counts such
    // as {5} need POSIX extended syntax, which GoogleTest's own simple regex lacks.
    std::string after; // A pattern for the picture of the board.
    // Comes on top of the one shot that each entry in shots uses up. The racoon takes two shots
    // and has -1 here, so the count ends 3 below the start.
    int extraShots = 0;
    // Asked after the last shot and before the undo. The conditions are written outside the
    // fixture, so they reach the game through its singletons.
    std::function<bool()> alsoHolds = [] { return true; };
};

// The conditions dereference the result at once, so they may only name a cell that is still filled
// after the shots.
Ref<Bubble> bubbleAt(int row, int column) {
    return BoardUtils::instance()->grid().bubbleAt(row, column);
}

Shot special(B::Type type, int row = STRAIGHT_UP, int column = 0) {
    return {row, column, 0, type};
}

// Shots that only pass the turn: they stick to the top row, far from everything.
constexpr Shot MISS_1{0, 10, 5}, MISS_2{0, 8, 5}, MISS_3{0, 6, 5};

// Each layout string is a row from the top, with a dash for an empty cell. Odd rows are shifted by
// half a cell, so row 1, column 0 lies under columns 0 and 1 of row 0. In "2 b 3 4" the shot at
// {1, 0} therefore touches the bomb in column 1; the blast takes columns 0 to 2 and the shot,
// which leaves "- - - 4".
const std::vector<Reaction> REACTIONS{
    {"fireball burns around itself", {"2 p 3", "- 4"}, {special(B::FIREBALL_TYPE, 1, 0)}, "- - 3"},
    {"fireball spares bees and opens cocoons", {"CV e2 3"}, {special(B::FIREBALL_TYPE, 1, 0)}, "collect4 - 3"},
    {"fireball frees any frog", {"2 - - - CT3"}, {special(B::FIREBALL_TYPE)}, "2"},
    {"meteorite burns around itself",
     {"CN2 p 3"},
     {special(B::METEORITE_TYPE, 1, 0)},
     "- - 3",
     0,
     [] { return Context::gameModel().tasks[0].achieved == 1; }},
    {"rocket pierces a lock group",
     {"2 - - - 3 l4 3 2", "- - - - p p", "- - - - - x"},
     {special(B::ROCKET_TYPE)},
     "2 - - - - - - 2"},
    {"rainbow pops each neighbour's group", {"2 3 3 4"}, {special(B::RAINBOW_TYPE, 1, 0)}, "- - - 4"},
    {"lava sets off a chain of four",
     {"1 2 3 4 5 1"},
     {special(B::LAVA_TYPE, 1, 0)},
     "[-1-5 ]*",
     0,
     [] { return BoardUtils::instance()->grid().bubbles().size() == 3; }},

    {"bee stays through a match", {"1 1 CV"}, {{1, 1}}, "- - collect4"},
    {"bee is freed when loose", {"1 1 - - 2", "- CV"}, {{1, 0}}, "- - - - 2"},
    {"triangle bee is freed when loose", {"- - 1 1 1 - - 2", "- CA"}, {{1, 4}}, "- - - - - - - 2"},
    {"rhombus bee is freed when loose", {"- - 1 1 1 - - 2", "- CR"}, {{1, 4}}, "- - - - - - - 2"},
    {"hexagon bee is freed when loose", {"- - 1 1 1 1 - 2", "- CH"}, {{1, 5}}, "- - - - - - - 2"},
    {"frog is freed by its colour", {"2 - - - CT1"}, {{}}, "2"},
    {"frog changes at another colour",
     {"2 3 - - CT1"},
     {{.color = 2}},
     ".*frog.*",
     0,
     [] { return bubbleAt(0, 4)->color() > 2; }},
    {"nut matches its colour",
     {"CN1 1 2"},
     {{1, 0}},
     "- - 2",
     0,
     [] { return Context::gameModel().tasks[0].achieved == 1; }},

    {"bomb clears its ring", {"2 b 3 4"}, {{1, 0}}, "- - - 4"},
    {"bomb sets off the next", {"2 b b e3 4"}, {{1, 0}}, "- - - - 4"},
    {"bomb goes off when loose", {"1 1 - - 2", "- b"}, {{0, 2}}, "- - - - 2"},
    {"bomb spares what is locked", {"2 b 3 l4 3"}, {{1, 0}}, "- - 3:locked lock 3:locked"},
    {"ladybug clears two to each side", {"2 e3 d 3 4 5"}, {{1, 2}}, "- - - - - 5"},
    {"firefly takes the shot's colour", {"E 2 1 3 1* H13"}, {{1, 0}}, "- 2 - 3 1 3"},
    {"crystal ball makes things plain", {"C c2 p b"}, {{1, 0, 2}}, "2 2 2 bomb / 2"},
    {"crystal ball only pops in a blast", {"2 b C p"}, {{1, 0}}, "- - - stone"},
    {"crystal ball turns a bomb beside the shot", {"C b 3 4"}, {{1, 0}}, "[1-5] [1-5] 3 4 / 1"},
    {"firestarter loads a meteorite",
     {"L 2"},
     {{1, 0}},
     "- 2",
     1,
     [] { return BoardUtils::instance()->board().cannon().firstBubble()->is(B::METEORITE_TYPE); }},
    {"feather lets the shot through", {"2 - - - - F"}, {{}}, "2 - - - - 1"},

    {"chameleon takes another colour",
     {"c1"},
     {MISS_1},
     "chameleon .* 5",
     0,
     [] { return bubbleAt(0, 0)->color() == 5; }},
    {"half leaves its other colour", {"H24 4"}, {{1, 0, 4}}, "2"},
    {"half breaks no wood", {"x H24 4"}, {{1, 1, 4}}, "wood 2"},
    {"cocoon cracks at a landing", {"e3 2"}, {{1, 0}}, "3 2 / 1"},
    {"cocoon cracks at an explosion", {"1 1 e3"}, {{1, 0}}, "- - 3"},
    {"freezer thaws at an explosion", {"1 1 f3"}, {{1, 0}}, "- - 3"},
    {"caterpillar turns its group to stone", {"t1 1 1 2"}, {{1, 0}}, "stone stone stone 2 / stone"},
    {"butterfly blocks three bubbles", {"g1 1 - 2 3 4"}, {{1, 0}}, "[- ]*2:bug 3:bug 4:bug"},
    {"multicolour chains a match", {"1 1 P 1 1 2"}, {{1, 0}}, "- - - - - 2"},
    {"multicolour takes the colour", {"1 1 P 2"}, {{1, 0}}, "- - 1 2"},
    {"multicolour beside a half only thaws", {"4 4 H24 P*"}, {{1, 0, 4}}, "- - 2 multicolor"},
    {"mystery reveals something", {"? 2"}, {{1, 0}}, "([1-5]|wood|chameleon|toad|spawner|stone|dart|bomb) 2 / 1"},

    {"bat does not fall", {"1 1 - - 2", "- q3"}, {{0, 2}}, ".*bat.*"},
    {"fly nest lets out a fly",
     {"u1 1 2"},
     {{1, 0}},
     "- - 2",
     0,
     [] { return BoardUtils::instance()->board().flies.size() == 1; }},
    {"mosquito bites five", {"m1 1 2 3 2 3 2"}, {{1, 0}}, "- -( [23]:mosquito){5}"},
    {"racoon waits", {"BB2"}, {MISS_1}, "racoon .*"},
    {"racoon eats a shot", {"BB2"}, {MISS_1, MISS_2}, "[- ]*5 - 5", -1},
    {"spawner waits two turns", {"a2"}, {MISS_1, MISS_2}, "spawner[- ]*5 - 5"},
    {"spawner spawns at the third", {"a2"}, {MISS_1, MISS_2, MISS_3}, "spawner([- /]*[25]){4}"},
    {"swapper changes places", {"s2 3"}, {MISS_1}, "3 swapper .*"},
    {"spider leaves a cocoon",
     {"#2 3"},
     {MISS_1},
     "cocoon spider .*",
     0,
     [] { return bubbleAt(0, 0)->color() == 2 && bubbleAt(0, 1)->color() == 3; }},

    {"flower turns clockwise", {"p 2 3", "4 w"}, {MISS_1}, "stone 4 2 .* / - flower 3"},
    {"counter flower turns back", {"p 2 3", "4 y"}, {MISS_1}, "stone 3 .* / 2 flower / - 4"},
    {"flower keeps a ghost a hanger", {"-", "-", "- G w 2"}, {MISS_1}, ".* / - ghost / - - flower / - - 2"},
    {"flower steps over a big bee", {"2 w CA"}, {MISS_1}, "- flower collect3 .* / 2 collect3 collect3"},
    {"open closer matches", {"=1 1 2"}, {{1, 0}}, "- - 2"},
    {"closer shuts for a turn",
     {"=1 1 2"},
     {MISS_1, {1, 0}},
     "closer 1 2 .* / 1",
     0,
     [] { return bubbleAt(0, 0)->isMatchable(); }},
    {"ghost holds its group", {"-", "-", "G 2"}, {MISS_1}, ".* / ghost 2"},
    {"ghost falls alone", {"2", "-", "G 1 1"}, {{2, 3}}, "2"},
    {"protector shields at four",
     {"zzz 1 1"},
     {MISS_1},
     "protector 1 1 .* / locked",
     0,
     [] { return bubbleAt(0, 1)->isProtected() && !bubbleAt(0, 2)->isProtected(); }},
    {"protector lets go after a turn",
     {"zzzz 1 1"},
     {MISS_1},
     "protector 1 1 [- ]*5",
     0,
     [] { return bubbleAt(0, 1)->isMatchable(); }},
    {"lock frees its neighbours", {"2 l1 3", "- 1"}, {{1, 0}}, "2 - 3"},
    {"stone outlasts a match", {"1 1 p"}, {{1, 0}}, "- - stone"},
    {"wood breaks beside a match", {"1 1 x x"}, {{1, 0}}, "- - - wood"},

    {"toad eats a shot", {"2 - - - - h"}, {{}, {}}, "2 - - - - toad"},
    {"toad bursts after three", {"2 - - - - h"}, {{}, {}, {}}, "2"},
    {"porcupine pricks a miss", {"k 2"}, {{1, 0}}, "porcupine 2"},
    {"porcupine allows a match", {"k 1 1 2"}, {{1, 0}}, "porcupine - - 2"},
    {"web wraps before the match", {"i 1 1"}, {{1, 0}}, "web 1 1 / web"},
    {"five webs fall", {"i i i i - 2"}, {special(B::RAINBOW_TYPE, 1, 0)}, "- - - - - 2"},
    {"spider nest takes a shot", {"2 - - - - r"}, {{}}, "2 - - - - spiderNest / [- ]*1", -1},
    {"supplier gives three shots", {"j 2"}, {{1, 0}}, "- 2", 3},
    {"supplier gives when loose", {"1 1 - - 2", "- j"}, {{0, 2}, MISS_1}, "- - - - 2 .*", 3},
};

// ElementTest has no parameter of its own; the second base supplies GetParam().
class Reactions : public ElementTest, public testing::WithParamInterface<Reaction> {
protected:
    /// Everything that an undo has to bring back.
    static std::string records() {
        std::string text;
        // The lines follow the order of the grid's list, so an undo that brought back the same
        // bubbles in another order would fail too.
        for (const Ref<Bubble>& bubble : grid().bubbles()) {
            const BubbleObject record = bubble->toObject();
            text +=
                fmt::format("{},{} {} {} {} {} {} {} {} {} {}\n", record.row, record.column, record.type,
                            bubble->color1(), bubble->color2(), record.state, record.cycleCounter, record.eatenBubbles,
                            record.rotation, bubble->isProtected(), bubble->connectedBubbles.size());
        }
        return text;
    }

    static void take(const Shot& shot) {
        // A special has to be in the cannon before the shot is fired.
        if (shot.type != B::NORMAL_TYPE)
            cannon().loadSpecial(shot.type, 1, false);
        if (shot.row == STRAIGHT_UP)
            fire(90, shot.color);
        else
            fireAt(shot.row, shot.column, shot.color);
        // The turn must end and its loose effects must run out here, or they would leak into the
        // next shot's record and into the final picture.
        finishTurn();
        comeToRest();
    }
};

TEST_P(Reactions, HappensAndIsUndone) {
    const Reaction& reaction = GetParam();
    play(reaction.layout);
    const int shotsAtStart = game().bubblesLeft();
    std::string before;
    for (const Shot& shot : reaction.shots) {
        // Overwritten before each shot, because one undo takes back one shot: after MISS_1 and
        // MISS_2 the board must return to how MISS_1 left it. A row needs at least one shot, or
        // this stays empty.
        before = records();
        take(shot);
    }
    EXPECT_THAT(picture(), testing::MatchesRegex(reaction.after));
    // std::ssize keeps the sum signed. The supplier's single shot with 3 extra ends 2 above the
    // start.
    EXPECT_EQ(game().bubblesLeft(), shotsAtStart - std::ssize(reaction.shots) + reaction.extraShots);
    EXPECT_TRUE(reaction.alsoHolds());
    EXPECT_EQ(faultAtRest(), "");

    // Fatal, since comparing records means nothing if no undo took place.
    ASSERT_TRUE(undo());
    comeToRest();
    EXPECT_EQ(records(), before);
    EXPECT_EQ(faultAtRest(), "");
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Reaction's namespace;
// without it a failing case would be shown as raw bytes.
void PrintTo(const Reaction& reaction, std::ostream* out) {
    *out << reaction.name;
}

// Cases are numbered by their place in the table, so inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Elements, Reactions, testing::ValuesIn(REACTIONS));

} // namespace
} // namespace lumbrook
