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

template <class Class>
Ref<Bubble> build(const BubbleObject& record) {
    return make<Class>(record);
}

const std::map<Bubble::Type, Ref<Bubble> (*)(const BubbleObject&)> ELEMENTS{
    {Bubble::BAT_TYPE, build<Bat>},
    {Bubble::BOMB_TYPE, build<Bomb>},
    {Bubble::BUTTERFLY_TYPE, build<Butterfly>},
    {Bubble::CAGE_TYPE, build<Cage>},
    {Bubble::CATERPILLAR_TYPE, build<Caterpillar>},
    {Bubble::COCOON_TYPE, build<Cocoon>},
    {Bubble::COLLECT_BUBBLE_TYPE, build<CollectBubble>},
    {Bubble::COLLECT_FROG_TYPE, build<Frog>},
    {Bubble::COLLECT_HEX_TYPE, build<CollectHex>},
    {Bubble::COLLECT_RHOMBUS_TYPE, build<CollectRhombus>},
    {Bubble::COLLECT_TRIANGLE_UP_TYPE, build<CollectTriangleUp>},
    {Bubble::CRYSTAL_BALL_TYPE, build<CrystalBall>},
    {Bubble::FEATHER_TYPE, build<Feather>},
    {Bubble::FIREBALL_TYPE, build<Fireball>},
    {Bubble::FIREFLY_TYPE, build<Firefly>},
    {Bubble::FIRESTARTER_TYPE, build<Firestarter>},
    {Bubble::FLY_NEST_TYPE, build<FlyNest>},
    {Bubble::FREEZER_TYPE, build<Freezer>},
    {Bubble::GHOST_TYPE, build<Ghost>},
    {Bubble::LADYBUG_TYPE, build<Ladybug>},
    {Bubble::LOCK_TYPE, build<Lock>},
    {Bubble::METEORITE_TYPE, build<Meteorite>},
    {Bubble::MOSQUITO_TYPE, build<Mosquito>},
    {Bubble::MULTICOLOR_TYPE, build<Multicolor>},
    {Bubble::MYSTERY_TYPE, build<Mystery>},
    {Bubble::PORCUPINE_TYPE, build<Porcupine>},
    {Bubble::PROTECTED_SPACE_TYPE, build<ProtectedSpace>},
    {Bubble::SPIDER_TYPE, build<Spider>},
    {Bubble::SPIDER_NEST_TYPE, build<SpiderNest>},
    {Bubble::SPIDERS_TYPE, build<Spiders>},
    {Bubble::STONE_TYPE, build<Stone>},
    {Bubble::SUPPLIER_TYPE, build<Supplier>},
    {Bubble::SWAPPER_TYPE, build<Swapper>},
};

} // namespace

Ref<Bubble> createElement(Board& board, const BubbleObject& record, bool fromUndo) {
    if (const auto row = ELEMENTS.find(record.type); row != ELEMENTS.end())
        return row->second(record);
    // These take what their constructors name from the record.
    if (record.type == Bubble::CHAMELEON_TYPE)
        return make<Chameleon>(record.color, &board, record.row, record.column);
    if (record.type == Bubble::RACOON_TYPE)
        return make<Racoon>(record.color, &board, record.row, record.column, record.cycleCounter);
    if (record.type == Bubble::SPAWNER_TYPE)
        return make<Spawner>(record.color, &board, record.row, record.column, record.cycleCounter);
    if (record.type == Bubble::PROTECTOR_TYPE)
        return make<Protector>(&board, record.row, record.column, record.cycleCounter);
    if (record.type == Bubble::TOAD_TYPE)
        return make<Toad>(&board, record.row, record.column, record.eatenBubbles);
    if (record.type == Bubble::WOOD_TYPE)
        return make<Wood>(&board, record.row, record.column);
    if (record.type == Bubble::HALF_TYPE)
        return make<Half>(record.colors, &board, record.row, record.column, fromUndo);
    if (Bubble::isAnyOf(record.type, Bubble::FLOWER_TYPE, Bubble::FLOWER_COUNTER_TYPE))
        return make<Flower>(&board, record.row, record.column, record.type == Bubble::FLOWER_COUNTER_TYPE ? -1 : 1,
                            record.rotation);
    if (record.type == Bubble::CLOSER_TYPE)
        return make<Closer>(record.color, &board, record.row, record.column, record.cycleCounter);
    // These take nothing from the record but their cell and their colour.
    if (record.type == Bubble::COLLECT_NUT_TYPE)
        return make<Nut>(record.color, &board, record.row, record.column);
    if (record.type == Bubble::RAINBOW_TYPE)
        return make<Rainbow>(&board, record.row, record.column);
    if (record.type == Bubble::LAVA_TYPE)
        return make<Lava>(&board, record.row, record.column);
    return make<Bubble>(record.color, &board, record.row, record.column, record.type);
}

Ref<CannonBubble> createShot(BubbleTypes::Type type, int color, Sprite& container, Point position) {
    if (type == Bubble::ROCKET_TYPE)
        return make<Rocket>(&container, position);
    if (Bubble::isAnyOf(type, Bubble::FIREBALL_TYPE, Bubble::METEORITE_TYPE))
        return make<SpecialShot>(&container, position, type);
    return make<CannonBubble>(color, &container, static_cast<int>(position.x), static_cast<int>(position.y), type);
}

} // namespace lumbrook::ElementCatalogue
