#include "single/view/game/elements/ElementCatalogue.h"

#include "single/view/game/Board.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"

namespace lumbrook::ElementCatalogue {

namespace {

using ElementFactory = Ref<Bubble> (*)(Board&, const BubbleObject&);
using ShotFactory = Ref<CannonBubble> (*)(Sprite&, Point);

/// For a class that is made with (colour, board, row, column).
template <class Element>
Ref<Bubble> colored(Board& board, const BubbleObject& record) {
    return make<Element>(record.color, &board, record.row, record.column);
}

const std::map<Bubble::Type, ElementFactory> ELEMENTS{
    {Bubble::NORMAL_TYPE, colored<Bubble>},
};

const std::map<Bubble::Type, ShotFactory> SHOTS{};

} // namespace

Ref<Bubble> createElement(Board& board, const BubbleObject& record) {
    if (const auto row = ELEMENTS.find(record.type); row != ELEMENTS.end())
        return row->second(board, record);
    return make<Bubble>(record.color, &board, record.row, record.column, record.type);
}

Ref<CannonBubble> createShot(BubbleTypes::Type type, int color, Sprite& container, Point position) {
    if (const auto row = SHOTS.find(type); row != SHOTS.end())
        return row->second(container, position);
    return make<CannonBubble>(color, &container, position, type);
}

} // namespace lumbrook::ElementCatalogue
