/*
 * Chooses the class for an object type and builds it, for the board from a record and for the
 * launcher from a type, colour and position. Board objects are looked up in a table of small
 * factory functions, apart from halves, which are tested for first, and types without a row, which
 * become plain bubbles. Shots have a short chain of tests of their own and do not use the table.
 * Nothing here enters an object in the grid: Element::create(), for one, does that with the object
 * it gets back.
 */
#include "single/view/game/elements/ElementCatalogue.h"

#include "single/view/game/Board.h"
#include "single/view/game/elements/blocks/Closer.h"
#include "single/view/game/elements/blocks/Flower.h"
#include "single/view/game/elements/blocks/Ghost.h"
#include "single/view/game/elements/blocks/Lock.h"
#include "single/view/game/elements/blocks/ProtectedSpace.h"
#include "single/view/game/elements/blocks/Protector.h"
#include "single/view/game/elements/blocks/Stone.h"
#include "single/view/game/elements/blocks/Wood.h"
#include "single/view/game/elements/bursts/Bomb.h"
#include "single/view/game/elements/bursts/CrystalBall.h"
#include "single/view/game/elements/bursts/Feather.h"
#include "single/view/game/elements/bursts/Firefly.h"
#include "single/view/game/elements/bursts/Firestarter.h"
#include "single/view/game/elements/bursts/Ladybug.h"
#include "single/view/game/elements/cannonBubbles/Fireball.h"
#include "single/view/game/elements/cannonBubbles/Lava.h"
#include "single/view/game/elements/cannonBubbles/Meteorite.h"
#include "single/view/game/elements/cannonBubbles/Rainbow.h"
#include "single/view/game/elements/cannonBubbles/Rocket.h"
#include "single/view/game/elements/catchers/Porcupine.h"
#include "single/view/game/elements/catchers/SpiderNest.h"
#include "single/view/game/elements/catchers/Spiders.h"
#include "single/view/game/elements/catchers/Supplier.h"
#include "single/view/game/elements/catchers/Toad.h"
#include "single/view/game/elements/changing/Butterfly.h"
#include "single/view/game/elements/changing/Caterpillar.h"
#include "single/view/game/elements/changing/Chameleon.h"
#include "single/view/game/elements/changing/Cocoon.h"
#include "single/view/game/elements/changing/Freezer.h"
#include "single/view/game/elements/changing/Half.h"
#include "single/view/game/elements/changing/Multicolor.h"
#include "single/view/game/elements/changing/Mystery.h"
#include "single/view/game/elements/creatures/Bat.h"
#include "single/view/game/elements/creatures/FlyNest.h"
#include "single/view/game/elements/creatures/Mosquito.h"
#include "single/view/game/elements/creatures/Racoon.h"
#include "single/view/game/elements/creatures/Spawner.h"
#include "single/view/game/elements/creatures/Spider.h"
#include "single/view/game/elements/creatures/Swapper.h"
#include "single/view/game/elements/taskBubbles/Bee.h"
#include "single/view/game/elements/taskBubbles/Cage.h"
#include "single/view/game/elements/taskBubbles/Frog.h"
#include "single/view/game/elements/taskBubbles/Nut.h"

namespace lumbrook::ElementCatalogue {

namespace {

/// Each class takes from the record what its constructor names.
template <class Class>
Ref<Bubble> coloured(Board& board, const BubbleObject& record) {
    // Fits classes whose constructor takes colour, container, row and column, in that order. The
    // record's type is not handed on, so the class itself has to know which type it is.
    return make<Class>(record.color, &board, record.row, record.column);
}

// For classes that have no use for a colour: a record of colour 3 and one of colour 0 give the
// same object.
template <class Class>
Ref<Bubble> colourless(Board& board, const BubbleObject& record) {
    return make<Class>(&board, record.row, record.column);
}

// Holds plain function pointers, so the lambdas in it can capture nothing, and they name
// Ref<Bubble> as their return type to match the pointer's. A key counts once: of two rows for one
// type, one would be ignored without an error. The map is filled when the program's static objects
// are set up, so createElement() must not be called from the set-up of a static object in another
// source file.
const std::map<Bubble::Type, Ref<Bubble> (*)(Board&, const BubbleObject&)> ELEMENTS{
    {Bubble::BAT_TYPE, coloured<Bat>},
    {Bubble::BOMB_TYPE, colourless<Bomb>},
    {Bubble::BUTTERFLY_TYPE, coloured<Butterfly>},
    {Bubble::CAGE_TYPE, colourless<Cage>},
    {Bubble::CATERPILLAR_TYPE, coloured<Caterpillar>},
    {Bubble::CHAMELEON_TYPE, coloured<Chameleon>},
    {Bubble::CLOSER_TYPE,
     [](Board& board, const BubbleObject& record) -> Ref<Bubble> {
         // Needs its own function because the cycle counter goes in as a fifth argument, which
         // coloured() does not pass.
         return make<Closer>(record.color, &board, record.row, record.column, record.cycleCounter);
     }},
    {Bubble::COCOON_TYPE, coloured<Cocoon>},
    {Bubble::COLLECT_BUBBLE_TYPE, colourless<CollectBubble>},
    {Bubble::COLLECT_FROG_TYPE, coloured<Frog>},
    {Bubble::COLLECT_HEX_TYPE, colourless<CollectHex>},
    {Bubble::COLLECT_NUT_TYPE, coloured<Nut>},
    {Bubble::COLLECT_RHOMBUS_TYPE, colourless<CollectRhombus>},
    {Bubble::COLLECT_TRIANGLE_UP_TYPE, colourless<CollectTriangleUp>},
    {Bubble::CRYSTAL_BALL_TYPE, colourless<CrystalBall>},
    {Bubble::FEATHER_TYPE, colourless<Feather>},
    {Bubble::FIREBALL_TYPE, colourless<Fireball>},
    {Bubble::FIREFLY_TYPE, colourless<Firefly>},
    {Bubble::FIRESTARTER_TYPE, colourless<Firestarter>},
    {Bubble::FLOWER_TYPE,
     [](Board& board, const BubbleObject& record) -> Ref<Bubble> {
         // Flower serves two types, and the fourth argument tells them apart: 1 here, -1 for the
         // counter type. As the type itself is not passed, swapping the two signs would swap the
         // flowers.
         return make<Flower>(&board, record.row, record.column, 1, record.rotation);
     }},
    {Bubble::FLOWER_COUNTER_TYPE,
     [](Board& board, const BubbleObject& record) -> Ref<Bubble> {
         return make<Flower>(&board, record.row, record.column, -1, record.rotation);
     }},
    {Bubble::FLY_NEST_TYPE, coloured<FlyNest>},
    {Bubble::FREEZER_TYPE, coloured<Freezer>},
    {Bubble::GHOST_TYPE, colourless<Ghost>},
    {Bubble::LADYBUG_TYPE, colourless<Ladybug>},
    {Bubble::LAVA_TYPE, colourless<Lava>},
    {Bubble::LOCK_TYPE, coloured<Lock>},
    {Bubble::METEORITE_TYPE, colourless<Meteorite>},
    {Bubble::MOSQUITO_TYPE, coloured<Mosquito>},
    {Bubble::MULTICOLOR_TYPE, colourless<Multicolor>},
    {Bubble::MYSTERY_TYPE, colourless<Mystery>},
    {Bubble::PORCUPINE_TYPE, colourless<Porcupine>},
    {Bubble::PROTECTED_SPACE_TYPE, colourless<ProtectedSpace>},
    {Bubble::PROTECTOR_TYPE,
     [](Board& board, const BubbleObject& record) -> Ref<Bubble> {
         // Takes the cycle counter but no colour, unlike the racoon and the spawner, which take
         // both.
         return make<Protector>(&board, record.row, record.column, record.cycleCounter);
     }},
    {Bubble::RACOON_TYPE,
     [](Board& board, const BubbleObject& record) -> Ref<Bubble> {
         return make<Racoon>(record.color, &board, record.row, record.column, record.cycleCounter);
     }},
    {Bubble::RAINBOW_TYPE, colourless<Rainbow>},
    {Bubble::SPAWNER_TYPE,
     [](Board& board, const BubbleObject& record) -> Ref<Bubble> {
         return make<Spawner>(record.color, &board, record.row, record.column, record.cycleCounter);
     }},
    {Bubble::SPIDER_TYPE, coloured<Spider>},
    {Bubble::SPIDERS_TYPE, colourless<Spiders>},
    {Bubble::SPIDER_NEST_TYPE, colourless<SpiderNest>},
    {Bubble::STONE_TYPE, colourless<Stone>},
    {Bubble::SUPPLIER_TYPE, colourless<Supplier>},
    {Bubble::SWAPPER_TYPE, coloured<Swapper>},
    {Bubble::TOAD_TYPE,
     [](Board& board, const BubbleObject& record) -> Ref<Bubble> {
         // The record's eaten bubbles go along, so that a toad made from a record starts with what
         // it had already eaten.
         return make<Toad>(&board, record.row, record.column, record.eatenBubbles);
     }},
    {Bubble::WOOD_TYPE, colourless<Wood>},
};

} // namespace

Ref<Bubble> createElement(Board& board, const BubbleObject& record, bool fromUndo) {
    // Stands outside the table because it needs more than the table's functions are given: the
    // undo flag. It also reads the record's list of colours in place of the single one. For all
    // other types the flag has no effect.
    if (record.type == Bubble::HALF_TYPE)
        return make<Half>(record.colors, &board, record.row, record.column, fromUndo);
    // Searched with find(), so an unknown type is an ordinary case and falls through to the plain
    // bubble below.
    if (const auto row = ELEMENTS.find(record.type); row != ELEMENTS.end())
        return row->second(board, record);
    // The type is passed on here, since one class stands for every type without a row. A new
    // element class that is not entered in the table therefore raises no error: its records turn
    // into plain bubbles that carry its type. A record of the rocket type ends here too, as Rocket
    // is made in createShot() alone.
    return make<Bubble>(record.color, &board, record.row, record.column, record.type);
}

// The colour matters just for the last case; rockets and special shots are built without it.
Ref<CannonBubble> createShot(BubbleTypes::Type type, int color, Sprite& container, Point position) {
    if (type == Bubble::ROCKET_TYPE)
        return make<Rocket>(&container, position);
    // The same two types have rows in the table, where they give a Fireball or a Meteorite. Those
    // are the objects on the board, while a SpecialShot is what the launcher fires, so a change to
    // one does not reach the other.
    if (Bubble::isAnyOf(type, Bubble::FIREBALL_TYPE, Bubble::METEORITE_TYPE))
        return make<SpecialShot>(&container, position, type);
    // The casts cut off fractions towards zero: a position of (160.7, 480.2) becomes (160, 480).
    // The shots above keep the exact point.
    return make<CannonBubble>(color, &container, static_cast<int>(position.x), static_cast<int>(position.y), type);
}

} // namespace lumbrook::ElementCatalogue
