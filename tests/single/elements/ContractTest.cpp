/*
 * Holds the board's elements to what the game relies on: their class, where their picture and clip
 * stand, which parent holds the clip, what happens when they are set off, and what they write to
 * their record. A case lays out a small board from text codes with play, takes elements by row and
 * column with at, acts on them and reads the result. Pictures and clips can have different
 * parents, so their places are brought into a common coordinate space before they are compared.
 * Effects take time, so a case steps frames, moves the clock or waits for a condition before it
 * looks.
 */
#include "core/managers/AssetsManager.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/elements/ElementTest.h"
#include "single/view/game/elements/ElementCatalogue.h"
#include "single/view/game/elements/IHanger.h"
#include "single/view/game/elements/blocks/Closer.h"
#include "single/view/game/elements/blocks/Flower.h"
#include "single/view/game/elements/blocks/Ghost.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/elements/cannonBubbles/Lava.h"
#include "single/view/game/elements/catchers/Spiders.h"
#include "single/view/game/elements/catchers/Toad.h"
#include "single/view/game/elements/taskBubbles/Bee.h"
#include "single/view/game/elements/taskBubbles/Cage.h"
#include "single/view/game/elements/taskBubbles/Frog.h"
#include "single/view/game/elements/taskBubbles/Nut.h"

namespace lumbrook {
namespace {

using B = BubbleTypes;

class Contract : public ElementTest {
protected:
    // Puts an element on the board without a layout or a shot. Creating it does not enter it in
    // the grid, so it is registered as a second step; until then the grid's lookups would not find
    // it.
    static Ref<Bubble> place(int row, int column, B::Type type, int color = B::NO_COLOR) {
        Ref<Bubble> element =
            ElementCatalogue::createElement(board(), {.row = row, .column = column, .type = type, .color = color});
        grid().registerBubble(element);
        return element;
    }
};

TEST_F(Contract, EachKindIsMadeAsItsOwnClassOnlyTheItemsOfSeveralCellsShareOneAndOnlyCagesAndGhostsLetGo) {
    struct Kind {
        std::vector<std::string> layout;
        GridPos place;
        std::function<bool(Bubble*)> isOfClass;
        bool isMultiCell;
        bool isHanger;
    };
    // Makes a class check for one class. The class travels as an empty std::type_identity value,
    // since naming a template argument in a call of a lambda is awkward;
    // of(std::type_identity<Nut>()) gives a check that is true for a Nut.
    const auto of = []<class Class>(std::type_identity<Class>) {
        return [](Bubble* bubble) { return dynamic_cast<Class*>(bubble) != nullptr; };
    };
    const std::vector<Kind> kinds{
        {{"1", "- CV"}, {1, 1}, of(std::type_identity<CollectBubble>()), false, false},
        {{"1", "- CA"}, {1, 1}, of(std::type_identity<CollectTriangleUp>()), true, false},
        {{"1", "- CR"}, {1, 1}, of(std::type_identity<CollectRhombus>()), true, false},
        {{"1", "- CH"}, {1, 1}, of(std::type_identity<CollectHex>()), true, false},
        {{"CN2"}, {0, 0}, of(std::type_identity<Nut>()), false, false},
        {{"CT2"}, {0, 0}, of(std::type_identity<Frog>()), true, false},
        {{"-", "-", "- n"}, {2, 1}, of(std::type_identity<Cage>()), true, true},
        {{"G 2"}, {0, 0}, of(std::type_identity<Ghost>()), false, true},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.layout.back());
        play(kind.layout);
        // The checks run twice: on the element as the layout made it, and on the one that stands
        // there after a shot and its undo.
        for (const bool isRebuilt : {false, true}) {
            // Looked up again in each round, because the undo can put another object in the cell.
            Bubble* const element = at(kind.place.row, kind.place.column).get();
            ASSERT_TRUE(element);
            EXPECT_TRUE(kind.isOfClass(element)) << element->type();
            EXPECT_EQ(dynamic_cast<MultiBubble*>(element) != nullptr, kind.isMultiCell);
            EXPECT_EQ(dynamic_cast<IHanger*>(element) != nullptr, kind.isHanger);
            if (!isRebuilt) {
                // The shot gives the undo something to take back; it is needed between the two
                // rounds, not after the second.
                shootAt(0, 10, 5);
                ASSERT_TRUE(undo());
                comeToRest();
            }
        }
    }
}

TEST_F(Contract, ClipsStandWhereTheirElementsPutThem) {
    struct Clip {
        std::string code;
        Point offset; // From the middle of the element's picture, or from its place, its cell's point.
        bool isFromPlace;
        bool isOnAnimationsLayer;
    };
    const std::vector<Clip> clips{
        {"CV", {0, 0}, false, true},   {"CA", {0, -5}, false, true}, {"CR", {0, -5}, false, true},
        {"CH", {-3, -5}, false, true}, {"E", {0, -3}, true, true},   {"C", {0, -3}, true, true},
        {"k", {0, -5}, true, true},    {"zz", {0, -4}, true, true},  {"n", {18, -8}, false, true},
    };
    // Goes by way of the global space, because a picture lies inside its element and a clip may
    // lie on the animations layer.
    const auto onBoard = [](const DisplayObject& object) {
        return board().globalToLocal(object.parent()->localToGlobal(object.position()));
    };
    for (const auto& [code, offset, isFromPlace, isOnAnimationsLayer] : clips) {
        SCOPED_TRACE(code);
        play({"1", "- " + code});
        const Ref<Bubble> element = at(1, 1);
        ASSERT_TRUE(element->animation());
        // For "k" the clip is measured from the cell's point and must stand 5 units from it in y.
        // For "CH" it is measured from the middle of the picture, 3 units off in x and 5 in y.
        const Point from = isFromPlace ? grid().getCellPosition(1, 1) : onBoard(*element->asset());
        const Point away = onBoard(*element->animation()) - from;
        EXPECT_NEAR(away.x, offset.x, 1e-9);
        EXPECT_NEAR(away.y, offset.y, 1e-9);
        EXPECT_EQ(element->animation()->parent(),
                  isOnAnimationsLayer ? board().animationsContainer().get() : element.get());
        // The picture is hidden while the clip stands in for it, or both would be drawn.
        EXPECT_FALSE(element->asset()->visible);
        // Filled for items of several cells and empty for the others, which skip this check.
        if (!element->connectedBubbles.empty()) {
            // The picture of an item of several cells spreads over them from its corner.
            EXPECT_EQ(element->center(), Point(element->asset()->width() / 2, element->asset()->height() / 2));
        }
    }
}

TEST_F(Contract, AnItemOfSeveralCellsIsPivotedAtItsOwnCellAndItsClipStandsOverTheMiddleOfItsCells) {
    struct Item {
        std::string code;
        Point clipFromMiddle; // The clip's origin, from the middle of the cells.
    };
    for (const auto& [code, clipFromMiddle] :
         {Item{"CA", {0, -5}}, Item{"CR", {0, -5}}, Item{"CH", {-3, -5}}, Item{"CT2", {0, -4.5}}}) {
        SCOPED_TRACE(code);
        play({"1", "- " + code});
        const Ref<Bubble> item = at(1, 1);
        const DisplayObject& picture = *item->asset();
        // All four shapes share this pivot, although they cover different cells.
        EXPECT_EQ(Point(picture.pivotX, picture.pivotY), Point(68, 34));
        // Where a plain bubble's picture stands from its cell, a multi-cell item's own cell stands from its cell.
        const auto fromCell = [](const Bubble& bubble) {
            return board().globalToLocal(bubble.localToGlobal(bubble.asset()->position())) -
                   grid().getCellPosition(bubble.row(), bubble.column());
        };
        // The plain bubble in the row above is the measure: its picture may stand off its cell's
        // point, and the item's picture must stand off by just as much.
        const Point drawnAt = fromCell(*at(0, 0));
        EXPECT_NEAR(fromCell(*item).x, drawnAt.x, 1e-9);
        EXPECT_NEAR(fromCell(*item).y, drawnAt.y, 1e-9);
        // The average of the cells: each adds its point divided by their number, a third each for
        // three cells. It begins with the drawing's own shift, so the result is the middle as
        // drawn. 1.0 keeps the division from being one of integers.
        Point middle = drawnAt;
        for (const GridPos cell : item->connectedBubbles)
            middle =
                middle + grid().getCellPosition(cell.row, cell.column) * (1.0 / std::ssize(item->connectedBubbles));
        ASSERT_TRUE(item->animation());
        // The clip's local origin and not its position, so that a pivot of the clip is taken into
        // account.
        const Point clipAt = board().globalToLocal(item->animation()->localToGlobal({}));
        EXPECT_NEAR(clipAt.x, middle.x + clipFromMiddle.x, 1e-9);
        EXPECT_NEAR(clipAt.y, middle.y + clipFromMiddle.y, 1e-9);
    }
}

TEST_F(Contract, AClipOnTheAnimationsLayerRidesInsideItsElementToAnotherCellAndGoesWithIt) {
    struct Rider {
        std::string code;
        Point offset;     // From the middle of the element's picture while it rides, and from where it stands after.
        bool isFromPlace; // It stands that far from the element's place, else from the middle of its picture.
        bool popsWithIt;  // Else its pop sends the clip away, and its disposal takes it.
    };
    for (const auto& [code, offset, isFromPlace, popsWithIt] :
         {Rider{"E", {0, -3}, true, true}, Rider{"C", {0, -3}, true, true}, Rider{"k", {0, -5}, true, true},
          Rider{"CV", {0, 0}, false, false}}) {
        SCOPED_TRACE(code);
        play({"1", "- " + code});
        const Ref<Bubble> element = at(1, 1);
        // Holds the clip beyond the end of its element, so that isDisposed can still be asked
        // below.
        const Ref<AnimationClip> clip = ref(element->animation());
        const Sprite* const layer = board().animationsContainer().get();
        element->moveBubble(1, 2, grid().getCellPosition(1, 2));
        // During the move the clip becomes a child of the element and so travels with it.
        EXPECT_EQ(clip->parent(), element.get());
        EXPECT_EQ(clip->position(), element->asset()->position() + offset);
        // The move is over after these frames, and the clip has to be back on the layer at the new
        // cell.
        step(11);
        ASSERT_EQ(clip->parent(), layer);
        ASSERT_EQ(element->position(), grid().getCellPosition(1, 2));
        // In the element's own coordinates its place is its pivot, which is the point that its
        // position refers to.
        const Point from = isFromPlace ? Point{element->pivotX, element->pivotY} : element->asset()->position();
        const Point spot = layer->globalToLocal(element->localToGlobal(from));
        EXPECT_NEAR(clip->x, spot.x + offset.x, 1e-9);
        EXPECT_NEAR(clip->y, spot.y + offset.y, 1e-9);
        // The collectable "CV" is disposed of directly, since a pop would send its clip elsewhere
        // first.
        if (popsWithIt)
            element->pop();
        else
            element->dispose();
        EXPECT_TRUE(clip->isDisposed());
    }
}

TEST_F(Contract, AFrogsClipStandsUntouchableOnTheAnimationsLayerAndComesToItsTopWhenTheFrogChangesColour) {
    play({"1 1 1 1 1 1 1 1 1 1 1", "- CT2"});
    const auto frog = as<Frog>(at(1, 1));
    const Ref<AnimationClip> clip = ref(frog->animation());
    ASSERT_TRUE(clip);
    Sprite& layer = *board().animationsContainer();
    EXPECT_EQ(clip->parent(), &layer);
    EXPECT_FALSE(clip->touchable);
    EXPECT_TRUE(frog->asset()->visible);
    // A new sprite takes the top of the layer, so the last check proves that the clip was raised
    // and had not simply been there already.
    layer.addChild(make<Sprite>());
    // Set by hand so that the colour after the change is known.
    frog->nextColor = 3;
    // The neighbour's colour, 1, is not the frog's, so the frog changes colour and is not freed.
    frog->activate(grid().cell(0, 1));
    EXPECT_EQ(frog->color(), 3);
    EXPECT_EQ(layer.children().back(), clip);
}

TEST_F(Contract, AFrogFreedByItsColourBurstsItsBubbleAboutItsPivotOnItsOwnCell) {
    // This time the row has the frog's own colour, 2, so activating it frees it.
    play({"2 2 2 2 2 2 2 2 2 2 2", "- CT2"});
    const auto frog = as<Frog>(at(1, 1));
    const Point cell = grid().getCellPosition(1, 1);
    Sprite& layer = *board().animationsContainer();
    // Kept by reference, so its address cannot be given to the burst and the comparison below
    // tells two clips apart.
    const Ref<AnimationClip> collected = ref(frog->animation());
    EXPECT_EQ(frog->activate(grid().cell(0, 1)), 10);
    // The frog's own clip has left for the tasks bar; the burst of its bubble is the last clip of the layer.
    ASSERT_FALSE(layer.children().empty());
    const auto burst = as<AnimationClip>(layer.children().back());
    ASSERT_TRUE(burst);
    EXPECT_NE(burst, collected);
    EXPECT_EQ(Point(burst->pivotX, burst->pivotY), Point(40, 25));
    // The burst's position refers to its pivot, so comparing it with the cell's point shows that
    // it opens around the frog's own cell.
    EXPECT_EQ(board().globalToLocal(layer.localToGlobal(burst->position())), cell);
}

TEST_F(Contract, ABombOrLadybugSetOffPlaysItsClipOnTheAnimationsLayerOverItsPlace) {
    for (const std::string code : {"b", "d"}) {
        SCOPED_TRACE(code);
        play({"1 " + code + " 2"});
        const Ref<Bubble> element = at(0, 1);
        // The clip begins with the pop, so it is looked at with no frame stepped in between.
        element->pop();
        const AnimationClip* clip = element->animation();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->parent(), board().animationsContainer().get());
        EXPECT_EQ(board().globalToLocal(clip->parent()->localToGlobal(clip->position())), grid().getCellPosition(0, 1));
    }
}

TEST_F(Contract, ASwappersSnakeLiesUntouchableOnTheAnimationsLayerAndFallsInsideIt) {
    play({"1 s 2"});
    const Ref<Bubble> swapper = at(0, 1);
    const AnimationClip* clip = swapper->animation();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), board().animationsContainer().get());
    EXPECT_EQ(board().globalToLocal(clip->parent()->localToGlobal(clip->position())), grid().getCellPosition(0, 1));
    EXPECT_FALSE(clip->touchable);
    swapper->drop();
    // A clip left on the layer would stay behind while the swapper falls.
    EXPECT_EQ(clip->parent(), swapper.get());
}

TEST_F(Contract, ACaterpillarKeepsItsColourToItselfAndACloserWithoutItsLidShutStartsOpen) {
    play({"t1 t3 2"});
    for (const int column : {0, 1}) {
        // Colours 1 and 3 give the same texture, so the picture does not tell the player the
        // colour.
        EXPECT_EQ(at(0, column)->asset()->texture(), Context::assetsManager().getTexture("bubble/caterpillar"));
        // The last child is drawn on top, so the picture being the last means that no mark of the
        // colour covers it.
        EXPECT_EQ(at(0, column)->asset(), at(0, column)->children().back()) << "nothing drawn over it";
    }
    // Of the counts 0, 1 and 2 just 1 has the lid shut. The count itself must survive the start.
    for (const auto& [cycle, isShut] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(cycle);
        play({"1 2 3"});
        const Ref<Bubble> closer = ElementCatalogue::createElement(
            board(), {.row = 1, .column = 0, .type = B::CLOSER_TYPE, .color = 1, .cycleCounter = cycle});
        grid().registerBubble(closer);
        // Called by hand, because this closer was added after the board had been built.
        closer->activateOnInit();
        EXPECT_EQ(closer->isProtected(), isShut);
        EXPECT_EQ(as<Closer>(closer)->cycleCounter, cycle);
    }
}

TEST_F(Contract, AFlowersMiddleIsALittleLargerAndTurnsWithIt) {
    for (const auto& [code, direction] : {std::pair{"w", 1}, std::pair{"y", -1}}) {
        SCOPED_TRACE(code);
        play({std::string(code) + " 2"});
        const auto flower = as<Flower>(at(0, 0));
        ASSERT_EQ(flower->direction(), direction);
        const auto& pictures = flower->children();
        // The middle has no name to ask for, so it is found as the first image among the children
        // that is not the flower's main picture.
        const auto middle = std::ranges::find_if(
            pictures, [&](const Ref<DisplayObject>& child) { return child != flower->asset() && as<Image>(child); });
        ASSERT_NE(middle, pictures.end());
        // A direction of -1 mirrors the flower in x: the middle then has a scaleX of -1.1, while
        // its scaleY stays at 1.1.
        EXPECT_DOUBLE_EQ((*middle)->scaleX, 1.1 * direction);
        EXPECT_DOUBLE_EQ((*middle)->scaleY, 1.1);
        EXPECT_DOUBLE_EQ(flower->asset()->scaleX, direction);
    }
}

TEST_F(Contract, ElementsThatWearAClipFallWithTheirPictureInstead) {
    for (const std::string code : {"E", "C", "k"}) {
        SCOPED_TRACE(code);
        play({"1 1 - - 2", code}); // Out of reach of the landing beside the pair.
        const Ref<Bubble> element = at(1, 0);
        ASSERT_TRUE(element->animation());
        // The shot of colour 1 lands beside the two others. The three go, and the element below
        // them loses its hold.
        fireAt(0, 2, 1);
        ASSERT_TRUE(stepUntil([&] { return element->toDrop; }));
        // By the time it is marked to drop, the clip is gone and the picture is visible again, or
        // nothing would be seen falling.
        EXPECT_FALSE(element->animation());
        EXPECT_TRUE(element->asset()->visible);
    }
}

TEST_F(Contract, LavaChainsItselfToUpToThreeNeighboursInARow) {
    play({"1 2 3 4 5 1", "2 O 4 5 1 2", "3 4 5 1 2 3"});
    // The lava takes the cell that the layout fills with O, in the middle of the board, where it
    // has neighbours on every side.
    const auto lava = as<Lava>(place(1, 1, B::LAVA_TYPE, B::SPECIAL_COLOR));
    // Activated many times, since the neighbours chained may differ from one draw to the next.
    for (int draw = 0; draw < 20; ++draw) {
        const BubbleList chain = lava->activate();
        ASSERT_EQ(chain.size(), Lava::CHAIN_LENGTH);
        EXPECT_EQ(chain.front(), lava);
        // Each further link occurs once and touches the link before it, so the chain is a path and
        // not a cluster around the lava.
        for (std::size_t i = 1; i < chain.size(); ++i) {
            EXPECT_EQ(std::ranges::count(chain, chain[i]), 1);
            EXPECT_TRUE(ArrayUtil::arrayContainsValue(grid().getNeighboursByBubble(*chain[i - 1]), chain[i]));
        }
        // A mark left over from the search would carry into the next draw.
        EXPECT_TRUE(std::ranges::none_of(chain, &Bubble::isChecked));
    }
    // The first row ends at column 5, so nothing touches column 10 and the chain is the lava
    // alone.
    const auto alone = as<Lava>(place(0, 10, B::LAVA_TYPE, B::SPECIAL_COLOR));
    EXPECT_EQ(alone->activate(), BubbleList{alone});
}

TEST_F(Contract, SafetyTimersOfClipsCountTheClockAndNotTheFrames) {
    struct Effect {
        std::string name;
        std::vector<std::string> layout;
        std::function<void()> setOff;
        // The time after which the element goes, even if its clip has not ended.
        std::int64_t limitMillis;
    };
    const std::vector<Effect> effects{
        {"bomb", {"b 2"}, [] { at(0, 0)->activate(nullptr); }, 4000},
        {"ladybug", {"d 2"}, [] { at(0, 0)->activate(nullptr); }, 4000},
        {"half", {"H24 2"}, [] { at(0, 0)->explode(1); }, 800},
        {"multicolour", {"P 2"}, [] { at(0, 0)->onExplosionNearby(*at(0, 1)); }, 800},
        {"mystery", {"? 2"}, [] { at(0, 0)->activate(nullptr); }, 800},
    };
    // For a limit of 800 the clock jumps by 750 and then by 50. The margin must be longer than the
    // frames stepped before the first check take, or the timer would run out early.
    constexpr std::int64_t SHORT_OF_IT = 50;
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.name);
        play(effect.layout);
        // Held so that it can be asked whether it is disposed after it has left the board.
        const Ref<Bubble> element = at(0, 0);
        effect.setOff();
        step(1);
        // Nearly the whole limit goes by between two frames, so a timer that counted frames would
        // still be far from its end.
        runtime().clock().skip(effect.limitMillis - SHORT_OF_IT);
        step(1);
        ASSERT_FALSE(element->isDisposed()) << "Its clip is still playing";
        runtime().clock().skip(SHORT_OF_IT);
        step(1);
        EXPECT_TRUE(element->isDisposed());
        // The board has to settle before the next layout is played.
        comeToRest();
        EXPECT_EQ(faultAtRest(), "");
    }
}

TEST_F(Contract, ACocoonStaysShutBesideAMulticolourOrAHalfGoingOffAndOnlyThaws) {
    struct Case {
        std::string neighbour;
        bool cracks;
    };
    // Beside a plain 2 the cocoon cracks open and the ice stays. Beside "P" or "H24" it is the
    // other way round: it remains a cocoon and loses its ice.
    for (const Case& c : {Case{"2", true}, Case{"P", false}, Case{"H24", false}}) {
        SCOPED_TRACE(c.neighbour);
        play({"e3 " + c.neighbour});
        const Ref<Bubble> cocoon = at(0, 0);
        cocoon->freeze();
        cocoon->onExplosionNearby(*at(0, 1));
        EXPECT_EQ(cocoon->is(B::COCOON_TYPE), !c.cracks);
        EXPECT_EQ(cocoon->isFrozen(), c.cracks);
    }
}

TEST_F(Contract, ElementsWithACountKeepTheOneTheyAreBuiltWith) {
    play({"2"});
    struct Case {
        B::Type type;
        int color;
        // A plain function pointer, which works because the two lambdas below capture nothing.
        BubbleObject (*count)(int);
    };
    const auto cycle = [](int n) { return BubbleObject{.cycleCounter = n}; };
    const auto eaten = [](int n) { return BubbleObject{.eatenBubbles = n}; };
    for (const Case& c :
         {Case{B::RACOON_TYPE, 2, cycle}, Case{B::SPAWNER_TYPE, 3, cycle}, Case{B::PROTECTOR_TYPE, B::NO_COLOR, cycle},
          Case{B::CLOSER_TYPE, 4, cycle}, Case{B::TOAD_TYPE, B::NO_COLOR, eaten}}) {
        SCOPED_TRACE(c.type);
        // Sets one of the two counters to 1 and leaves the other at its default.
        BubbleObject record = c.count(1);
        record.row = 3;
        record.type = c.type;
        record.color = c.color;
        const Ref<Bubble> element = ElementCatalogue::createElement(board(), record);
        const BubbleObject kept = element->toObject();
        // Compared as a pair, so a count that ended up in the other field would fail too.
        EXPECT_EQ(std::pair(kept.cycleCounter, kept.eatenBubbles), std::pair(record.cycleCounter, record.eatenBubbles));
        EXPECT_EQ(std::pair(element->row(), element->color()), std::pair(3, c.color));
        // The element was never registered in the grid, so the test has to dispose of it itself.
        element->disposeSilently();
    }
}

TEST_F(Contract, AClosersLidIsRaisedOverItsNeighboursWhenTheBoardIsBuiltButNotWhenAnUndoMakesItAgain) {
    play({"=1 2 3"});
    // A higher child index is drawn later and so lies on top.
    const auto depth = [](int column) { return board().childIndex(at(0, column).get()); };
    EXPECT_GT(depth(0), depth(2));
    shootAt(1, 2, 4);
    ASSERT_TRUE(undo());
    comeToRest();
    ASSERT_TRUE(at(0, 0)->is(B::CLOSER_TYPE));
    // The undo makes the closer again without raising it, so the order is now the reverse of the
    // first.
    EXPECT_LT(depth(0), depth(1));
}

TEST_F(Contract, ClosersLidsStandByTheirCornersAndTheClipAboveItsPlace) {
    struct Case {
        std::string slot;
        Point firstLid;
        Point lidAfterSwing;
    };
    for (const Case& c : {Case{"=1 1 2", Closer::OPEN_LID_OFFSET, Closer::CLOSED_LID_OFFSET},
                          Case{"==1 1 2", Closer::CLOSED_LID_OFFSET, Closer::OPEN_LID_OFFSET}}) {
        SCOPED_TRACE(c.slot);
        play({c.slot});
        const auto closer = as<Closer>(at(0, 0));
        ASSERT_TRUE(closer);
        // Gives the lid's position if a lid is shown and its pivot is its corner, and no value
        // otherwise. No value equals no expected point, so a missing lid or a moved pivot fails
        // the same comparison.
        const auto cornerOfShownLid = [&] {
            const Image* lid = closer->shownLid();
            return lid && lid->pivotX == 0 && lid->pivotY == 0 ? std::optional(lid->position()) : std::nullopt;
        };
        EXPECT_EQ(cornerOfShownLid(), c.firstLid);
        // Its clip rests hidden on the animations layer until the lid swings.
        const AnimationClip* clip = closer->animation();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->parent(), board().animationsContainer().get());
        EXPECT_FALSE(clip->visible);
        EXPECT_FALSE(clip->touchable);
        // Colour 5 matches nothing on this board; the lid swings because a turn is played.
        fire(90, 5);
        ASSERT_TRUE(stepUntil([&] { return clip->visible; }));
        // While the clip shows the swing, neither the open nor the shut lid may be drawn as well.
        EXPECT_FALSE(closer->shownLid());
        EXPECT_EQ(board().globalToLocal(clip->parent()->localToGlobal(clip->position())),
                  grid().getCellPosition(0, 0) + Point(0, -8));
        ASSERT_TRUE(stepUntil([&] { return !clip->visible; }));
        // The clip is hidden after the swing and kept for the next one, not replaced.
        EXPECT_EQ(closer->animation(), clip);
        // "=1" starts with the lid open and ends with it shut; "==1" goes the other way.
        EXPECT_EQ(cornerOfShownLid(), c.lidAfterSwing);
    }
}

TEST_F(Contract, ClosersLidShowsTenFramesAfterItsSwingBegins) {
    play({"=1 1 2"});
    const Ref<Bubble> closer = at(0, 0);
    const auto swings = [&] { return closer->animation()->visible; };
    ASSERT_TRUE(closer->animation());
    ASSERT_FALSE(swings());
    fire(90, 5);
    ASSERT_TRUE(stepUntil(swings));
    // The closer protects from the first visible frame of the swing, not from its end.
    EXPECT_TRUE(closer->isProtected());
    // The wait above stops at the first frame of the swing. Nine more still show it, and the tenth
    // brings the lid.
    step(9);
    EXPECT_TRUE(swings());
    step(1);
    EXPECT_FALSE(swings());
    // The one turn has moved the count from 0 to 1.
    EXPECT_EQ(closer->toObject().cycleCounter, 1);
}

TEST_F(Contract, ToadBlinksForAMomentAndRestsAWhileAfterEachBlinkWithItsLidsCornerAt19AndMinus4) {
    play({"h 2"});
    const Ref<Bubble> toad = at(0, 0);
    const auto& children = toad->children();
    // The lids are told from the toad's body by being the image that is not its main picture.
    const auto lids = std::ranges::find_if(
        children, [&](const Ref<DisplayObject>& child) { return child != toad->asset() && as<Image>(child); });
    ASSERT_NE(lids, children.end());
    // A reference of its own, so the lids can be followed without the iterator into the list of
    // children.
    const Ref<DisplayObject> eyeLids = *lids;
    // Measured in the toad's own coordinates, so the cell it sits in plays no part.
    const Rectangle placed = eyeLids->boundsIn(toad.get());
    EXPECT_NEAR(placed.left(), 19, 1e-9);
    EXPECT_NEAR(placed.top(), -4, 1e-9);
    int blinks = 0;
    int since = 0; // Frames since the lids last went up or down.
    for (int frame = 0; frame < 12'000; ++frame) {
        // Visible lids mean shut eyes. Comparing before and after each frame finds the frame in
        // which they change.
        const bool wereShut = eyeLids->visible;
        step(1);
        ++since;
        if (eyeLids->visible == wereShut)
            continue;
        // The phase that just ended decides the bounds: lids that were down stay for 10 to 15
        // frames, and lids that were up for at least 30, the time before the first blink included.
        if (wereShut) {
            EXPECT_GE(since, 10);
            EXPECT_LE(since, 15);
        } else {
            EXPECT_GE(since, 30) << "after blink " << blinks;
            ++blinks;
        }
        since = 0;
    }
    // Makes sure that the bounds were tried often enough; a toad that never blinked would
    // otherwise pass.
    EXPECT_GT(blinks, 20);
}

TEST_F(Contract, ToadSwallowsOnlyWhatItCan) {
    struct Meal {
        std::vector<std::string> layout;
        int wait;
        int eaten;
    };
    const std::vector<Meal> meals{
        {{"h 2", "3"}, 1, 1},
        {{"h 2", "b"}, 1, 0},
        {{"h 2", "O"}, 1, 0},
    };
    for (const Meal& meal : meals) {
        SCOPED_TRACE(meal.layout.back());
        play(meal.layout);
        const auto toad = as<Toad>(at(0, 0));
        // The wait is 1 for each of the three, while the count goes up for the plain bubble alone.
        // The return value therefore does not tell whether something was eaten.
        EXPECT_EQ(toad->eat(grid().cell(1, 0)), meal.wait);
        EXPECT_EQ(toad->eatenBubbles(), meal.eaten);
        toad->protect();
        // Once protected the toad returns 0 and its count stays, whatever stands in the cell.
        EXPECT_EQ(toad->eat(grid().cell(1, 0)), 0);
        EXPECT_EQ(toad->eatenBubbles(), meal.eaten);
    }
}

TEST_F(Contract, WebWrapsNoBomb) {
    play({"i 2", "b"});
    EXPECT_EQ(at(0, 0)->activate(grid().cell(1, 0)), 0);
    EXPECT_TRUE(at(1, 0)->is(B::BOMB_TYPE));
    // Nothing may be left under way after a refused wrap, or the turn would wait for it.
    EXPECT_FALSE(utils().pendingAnimationsInProgress());
}

TEST_F(Contract, AWebsSizeCheckCountsTheWebsHangingOnTheBubbleItIsGiven) {
    play({"i - i i i i i 2"});
    const auto web = as<Spiders>(at(0, 0));
    // Five webs touch each other in columns 2 to 6 and a lone one is in column 0. The check starts
    // from the bubble it is given, not from the web it is called on, so the 2 and the lone web
    // lead to nothing.
    web->checkForSpidersSize(at(0, 7));
    web->checkForSpidersSize(web);
    EXPECT_EQ(picture(), "web - web web web web web 2");
    // From here it counts five, and those five go. The web that ran the check stays.
    web->checkForSpidersSize(at(0, 2));
    comeToRest();
    EXPECT_EQ(picture(), "web - - - - - - 2");
}

TEST_F(Contract, WebAndSupplierLetGoOfWhatTheyHaveUnderWay) {
    // Four webs in a row; the shot that they wrap becomes the fifth.
    play({"i i i i - 2"});
    cannon().loadSpecial(B::RAINBOW_TYPE, 1, false);
    fireAt(1, 0);
    ASSERT_TRUE(stepUntil([] { return at(1, 0) && at(1, 0)->is(B::SPIDERS_TYPE); }));
    ASSERT_TRUE(utils().pendingAnimationsInProgress());
    // The new web has nothing under way: the one that wrapped the shot holds the check.
    at(1, 0)->disposeAnimation();
    EXPECT_TRUE(utils().pendingAnimationsInProgress());
    // Ending the animation also drops the size check that it held. So the five webs stay on the
    // board, although five were enough to be cleared in the test before.
    at(0, 0)->disposeAnimation();
    EXPECT_FALSE(utils().pendingAnimationsInProgress());
    comeToRest();
    EXPECT_EQ(picture(), "web web web web - 2 / web");

    play({"j 2"});
    // The reference is needed beyond the disposal, as disposeAnimation is called on the supplier
    // after it has gone.
    const Ref<Bubble> supplier = at(0, 0);
    const int shots = game().bubblesLeft();
    fireAt(1, 0);
    ASSERT_TRUE(stepUntil([&] { return supplier->isDisposed(); }));
    supplier->disposeAnimation();
    EXPECT_FALSE(utils().pendingAnimationsInProgress());
    comeToRest();
    // Just the shot that was fired is missing: what the supplier had under way was ended before it
    // could change the count.
    EXPECT_EQ(game().bubblesLeft(), shots - 1);
}

TEST_F(Contract, AShotKnowsItsWayOfFlightAndTurnsItAtAWall) {
    play({"1 2 3 4 5 1 2 3 4 5 1"});
    fire(90, 1);
    // Straight up is a positive y here, and the speed has a length of 1.
    EXPECT_EQ(ShootSystem::instance()->activeBubble()->speed, Point(0, 1));
    // The first shot has to be done with before the next can be fired.
    finishTurn();

    constexpr double DEGREES = 30;
    fire(DEGREES, 2);
    const Ref<CannonBubble> shot = ShootSystem::instance()->activeBubble();
    const Point fired = shot->speed;
    // For 30 degrees the speed is about 0.866 in x and 0.5 in y.
    EXPECT_NEAR(fired.x, std::cos(MathUtil::degreesToRadians(DEGREES)), 1e-9);
    EXPECT_NEAR(fired.y, std::sin(MathUtil::degreesToRadians(DEGREES)), 1e-9);
    ASSERT_TRUE(stepUntil([&] { return shot->speed.x != fired.x; }, 60));
    // The wall turns x round and leaves y alone, so 0.866 and 0.5 become -0.866 and 0.5.
    EXPECT_EQ(shot->speed, Point(-fired.x, fired.y));
}

} // namespace
} // namespace lumbrook
