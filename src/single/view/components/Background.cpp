#include "single/view/components/Background.h"

#include "core/events/ScreenEvent.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/events/GameEvent.h"
#include "single/view/game/Board.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Game.h"

#include <algorithm>
#include <cmath>

namespace lumbrook {

namespace {

constexpr int BACKDROP_COUNT = 10;
// The level panels tell a tall stage by this fixed rectangle, whatever the shape of the pictures in use.
constexpr Point TALL_STAGE_REFERENCE{1280, 1720};
constexpr double BACKDROP_OVERHANG = 200; // Beyond the board's width.
constexpr double TOP_STRIP_HEIGHT = 80;
constexpr double BOTTOM_STRIP_HEIGHT = 124;
constexpr double BOUNDS_HEIGHT = 100;

constexpr Duration FADE_TIME = frames(30);
constexpr double LIGHT_SHADE = 0.3;
constexpr double DEEP_SHADE = 0.6;

double usualWidth() {
    return LayoutManager::askRectangle("GameScreen.boardSpace").width + BACKDROP_OVERHANG;
}

double heightBetweenStrips() {
    return AlignUtil::STAGE_HEIGHT - TOP_STRIP_HEIGHT - BOTTOM_STRIP_HEIGHT;
}

} // namespace

std::string Background::getBackgroundForLevel(int levelNo) {
    const auto band = std::ranges::find_if(BACKGROUNDS, [levelNo](int lastLevel) { return lastLevel >= levelNo; });
    const auto index = band == BACKGROUNDS.end() ? 0 : band - BACKGROUNDS.begin();
    return "back" + std::to_string(index % BACKDROP_COUNT + 1);
}

bool Background::isStageTall() {
    return usualWidth() * TALL_STAGE_REFERENCE.y / TALL_STAGE_REFERENCE.x < heightBetweenStrips();
}

void Background::darkenBackground(int type) {
    if (!_overlay)
        return;
    _overlay->visible = true;
    killTweensOf(_overlay);
    tween(_overlay, FADE_TIME).alpha(type == 1 ? LIGHT_SHADE : DEEP_SHADE);
}

void Background::removeFilters() {
    killTweensOf(_overlay);
    tween(_overlay, FADE_TIME).alpha(0).onComplete({this, [this] { _overlay->visible = false; }});
}

void Background::setUp() {
    Sprite::setUp();
    Context::dispatcher().on(GameEvent::START_GAME, this, &Background::onStartGame);
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &Background::onResize);
}

void Background::onStartGame(const GameEvent& event) {
    if (_picture)
        _picture->setTexture(ViewBuilder::texture(getBackgroundForLevel(event.level)));
    else
        createChildren(getBackgroundForLevel(event.level));
    killTweensOf(_overlay);
    _overlay->alpha = 0;
    _overlay->visible = false;
    onResize();
    placeDividers();
}

void Background::createChildren(const std::string& backdrop) {
    const ViewBuilder ui(this, "GameScreen");
    _picture = add<Image>(ViewBuilder::texture(backdrop));
    // As large as the picture's texture. A loose picture's pixels count as units, so the shade reaches down under
    // the bottom strip on every stage; the first run's smaller copy in its atlas is never shaded, as its level has no
    // fire mode.
    const Rectangle shape = _picture->localBounds();
    _overlay = add<Quad>(shape.width, shape.height, 0x000000);
    _dividerLeft = ui.picture("dividerLeft", "bars/divider");
    _dividerRight = ui.picture("dividerRight", "bars/divider");
    const auto pots = ui.decoration("pots", "pots");
    // Lowered with the pots themselves on a tall screen, or the picture would stand above the pots the bubbles fall in.
    pots->setPosition(pots->position() + SetupMap::BOARD_OFFSET + Point{0, Game::lowering()});
}

void Background::onResize() {
    if (!_picture)
        return;
    const Rectangle shape = _picture->localBounds();
    if (shape.isEmpty())
        return;
    _picture->setScale(std::max(usualWidth() / shape.width, heightBetweenStrips() / shape.height));
    AlignUtil::centerBottom(AlignUtil::stageRect(), _picture, {0, -BOTTOM_STRIP_HEIGHT});
}

void Background::placeDividers() {
    constexpr double WALL_OFFSET = Bubble::BUBBLE_WALL_COLLISION_OFFSET;
    const double thickness = _dividerLeft->width();
    _dividerLeft->x = Board::BOARD_POSITION.x - WALL_OFFSET - thickness;
    _dividerRight->x = Board::BOARD_POSITION.x - 2 * WALL_OFFSET + Board::BOARD_WIDTH + 2 * thickness;
    for (const auto& divider : {_dividerLeft, _dividerRight}) {
        divider->y = 0;
        divider->setHeight(AlignUtil::STAGE_HEIGHT);
    }
    BOUNDS = Rectangle{_dividerLeft->x, 0, _dividerRight->x - _dividerLeft->x, BOUNDS_HEIGHT};
}

} // namespace lumbrook
