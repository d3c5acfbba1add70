/*
 * Carries the bubbles around it one cell along a ring while its own two pictures turn by the same
 * sixth of a circle. The ring is taken afresh each turn, in the order of the flower's direction.
 * All bubbles leave the grid before the first of them is registered again.
 */
#include "single/view/game/elements/blocks/Flower.h"

#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/elements/catchers/Spiders.h"

namespace lumbrook {

namespace {

constexpr double STEP = MathUtil::TWO_PI / 6;
constexpr Duration TURN_TIME = frames(8);
constexpr Duration BEFORE_WEB_CHECK = frames(10);
constexpr int DROP_FPS = 60;
constexpr double CENTER_SCALE = 1.1;

} // namespace

Flower::Flower(Ptr<Sprite> container, int row, int column, int direction, double rotation)
    : Element(0, std::move(container), row, column, FLOWER_TYPE), _direction(direction), _rotation(rotation) {}

void Flower::setUp() {
    Element::setUp();
    // Its middle is a picture of its own rather than one on the animations layer: there a neighbouring flower, which
    // moves it to another cell, would leave the middle behind.
    _center = addOverlay("components/flowerCenter");
    _center->scaleY = CENTER_SCALE;
    for (const Ref<Image>& picture : {_bubble, _center}) {
        // A direction of -1 mirrors the picture.
        picture->scaleX = _direction * picture->scaleY;
        picture->rotation = _rotation;
    }
}

BubbleObject Flower::toObject() const {
    BubbleObject record = Element::toObject();
    record.type = _direction > 0 ? FLOWER_TYPE : FLOWER_COUNTER_TYPE;
    record.rotation = _rotation;
    return record;
}

void Flower::rotate() {
    if (!canTakeTurn())
        return;
    GameEffects::playSound("flowerSpin");
    // The angle is stepped before the tween starts, so a record taken in mid-turn already holds
    // the final one.
    _rotation += _direction * STEP;
    for (const Ref<Image>& picture : {_bubble, _center})
        tween(picture, TURN_TIME).rotation(_rotation).ease(ease::LINEAR);
    turnRing();
}

/// The cells around it, in its direction. A cage and an item of several cells stay put, and the ring steps over them.
std::vector<CellVO*> Flower::ring() const {
    std::vector<CellVO*> cells = grid().getAdjacentCells(_row, _column);
    std::erase_if(cells, [this](const CellVO* cell) {
        const Bubble* held = cell->bubble.get();
        return held && (held == this || held->is(CAGE_TYPE) || !held->connectedBubbles.empty());
    });
    if (_direction < 0)
        std::ranges::reverse(cells);
    return cells;
}

void Flower::turnRing() {
    const std::vector<CellVO*> cells = ring();
    BubbleList moved;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The last cell leads back to the first: of six, index 5 moves to 0. If a cage has taken
        // one out, the bubble before it goes straight to the cell after it. Empty cells stay in
        // the ring, so gaps travel too.
        const CellVO& next = *cells[(i + 1) % cells.size()];
        if (const Ref<Bubble> bubble = cells[i]->bubble) {
            if (AnimationClip* clip = bubble->animation())
                killTweensOf(clip);
            grid().unregisterBubble(bubble);
            bubble->moveBubble(next.row, next.column, next.position);
            moved.push_back(bubble);
        }
    }
    // Registering waits until the whole ring has been read; done in the loop above, it would put a
    // bubble into a cell whose own occupant has yet to move.
    for (const Ref<Bubble>& bubble : moved) {
        grid().registerBubble(bubble);
        if (const Ref<Spiders> web = as<Spiders>(bubble))
            delayedCall(BEFORE_WEB_CHECK, {web, [web = web.get()] { web->checkForSpidersSize(ref(web)); }});
    }
}

void Flower::drop() {
    // A bomb marks its victims this way, which keeps them in place until they pop.
    if (toDrop)
        return;
    wearClip("flowerDrop", Wear::InsteadOfPicture, DROP_FPS);
    if (_clip) {
        // The middle is an overlay of its own, so it has to be hidden separately when the clip
        // stands in for the picture.
        _center->visible = false;
        _clip->scaleX = _direction;
        _clip->rotation = _rotation;
        play("drop");
    }
    Element::drop();
}

} // namespace lumbrook
