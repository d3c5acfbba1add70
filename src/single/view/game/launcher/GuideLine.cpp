#include "single/view/game/launcher/GuideLine.h"

#include "core/managers/AssetsManager.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/RigUtils.h"
#include "single/view/game/launcher/ShotPath.h"
#include "single/view/game/systems/ShootSystem.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

namespace {

constexpr int MOST_DRAWN_STEPS = 70;
constexpr int MOST_PREDICTED_STEPS = 40;
constexpr double TOP_OF_STAGE = Bubble::BUBBLE_WALL_COLLISION_OFFSET;

constexpr double DOT_SPACING = 45;
constexpr double FIRST_DOT_DISTANCE = 45 * SetupMap::RATIO;
constexpr double LAST_DOT_TOLERANCE = 15;
constexpr std::size_t MOST_DOTS = 50;
constexpr std::size_t EXTENDED_BOUNCES = 4;
constexpr int PULL_DOTS = 8;
constexpr double FIRST_PULL_DOT_DISTANCE = 58.5;
constexpr double FAINT = 0.5;

/// Where a shot that has reached `point` first touched a bubble.
Point findContact(Point point, Point heading, const Bubble& bubble) {
    const Point center = bubble.pos();
    for (int step = 0; step < Bubble::BUBBLE_SLOT_SIZE.x && distance(point, center) < Bubble::COLLISION_OFFSET; ++step)
        point = point - heading;
    return point;
}

} // namespace

void GuideLine::setUp() {
    Sprite::setUp();
    visible = false;
    runtime().on(Event::ENTER_FRAME, this, &GuideLine::redraw2);
}

void GuideLine::hide() {
    _isOn = false;
    redraw2();
}

void GuideLine::redraw2() {
    const std::size_t shownBefore = std::exchange(_dotCount, 0);
    if (_isOn && visible) {
        alpha = ShootSystem::instance()->activeBubble() ? FAINT : 1;
        _texture = Context::assetsManager().getTexture(fmt::format("dot{}", color));
        addDots(tracePath());
    }
    for (std::size_t i = _dotCount; i < shownBefore; ++i)
        _dots[i]->visible = false;
}

std::vector<Point> GuideLine::tracePath() {
    const Point origin = _board.cannon().origin();
    ShotPath path(origin, _board.cannon().angle());
    std::vector<Point> corners{origin};
    for (int step = 0; step < MOST_DRAWN_STEPS; ++step) {
        path.advance();
        if (const Ref<Bubble> hit = rocketAimGuide ? nullptr : _board.utils().checkBubbleCollision(path.position())) {
            corners.push_back(findContact(path.position(), path.heading(), *hit));
            path.stepBack();
            bubbleStopPoint = path.position();
            return corners;
        }
        if (path.bounceOffWall(_board.boardSpace))
            corners.push_back(path.position());
        if (_board.isCageLevel() && path.bounceOffCeiling(_board.boardSpace))
            corners.push_back(path.position());
        const bool hasLeft =
            _board.isCageLevel() ? path.position().y > origin.y : _board.globalToLocal(path.position()).y < 0;
        if (hasLeft)
            break;
    }
    corners.push_back(path.position());
    bubbleStopPoint = path.position();
    return corners;
}

void GuideLine::addDots(const std::vector<Point>& corners) {
    const Cannon& cannon = _board.cannon();
    const Point aim = ShotPath({}, cannon.angle()).heading();
    for (int i = 0; cannon.aimFromBottom && i < PULL_DOTS; ++i)
        addDot(corners.front() - aim * (FIRST_PULL_DOT_DISTANCE + i * DOT_SPACING), FAINT);

    // A plain guide shows just the start of the first bounce, and a rocket has none.
    const bool isExtended = GameScreen::ENABLE_EXTENDED_AIM;
    const std::size_t legs = std::min(corners.size() - 1, rocketAimGuide ? 1 : isExtended ? EXTENDED_BOUNCES : 2);
    for (std::size_t leg = 0; leg < legs; ++leg) {
        const Point way = corners[leg + 1] - corners[leg];
        const bool endsInBounce = leg + 2 < corners.size();
        double length = way.length() + (endsInBounce ? -DOT_SPACING / 2 : LAST_DOT_TOLERANCE);
        if (leg > 0 && !isExtended)
            length = std::min(length, DOT_SPACING);
        for (double along = leg == 0 ? FIRST_DOT_DISTANCE : DOT_SPACING; along <= length; along += DOT_SPACING)
            addDot(corners[leg] + way * (along / way.length()));
        if (endsInBounce && !rocketAimGuide && (leg == 0 || isExtended))
            addDot(corners[leg + 1]);
    }
}

void GuideLine::addDot(Point stagePoint, double opacity) {
    if (_dotCount == MOST_DOTS + PULL_DOTS)
        return;
    if (_dotCount == _dots.size())
        _dots.emplace_back(add<Image>(_texture))->alignPivot();
    Image& dot = *_dots[_dotCount++];
    setChildIndex(&dot, showOnLowestLayer ? 0 : numChildren() - 1);
    dot.setTexture(_texture);
    dot.setPosition(globalToLocal(stagePoint));
    dot.alpha = opacity;
    dot.visible = true;
}

void GuideLine::checkPredictBubble(double angle, double boardOffsetY) {
    ShotPath path(_board.cannon().origin() - Point{0, boardOffsetY}, angle);
    for (int step = 0; step < MOST_PREDICTED_STEPS; ++step) {
        path.advance();
        const bool hits = !rocketAimGuide && RigUtils::instance()->checkBubbleCollision(path.position());
        if (hits)
            path.stepBack();
        else if (path.bounceOffWall(_board.boardSpace) ||
                 (_board.isCageLevel() && path.bounceOffCeiling(_board.boardSpace)))
            continue;
        if (hits || (!_board.isCageLevel() && path.position().y < TOP_OF_STAGE)) {
            bubbleStopPoint = path.position();
            return;
        }
    }
}

void GuideLine::saveGhostTrial() {
    clearGhostTrial();
    redraw2();
    _ghostPoints.clear();
    for (std::size_t i = 0; i < _dotCount; ++i)
        _ghostPoints.push_back(_dots[i]->position());
}

void GuideLine::showGhostTrial() {
    clearGhostTrial();
    _ghostTrail = parent()->addChildAt(make<Sprite>(), 0);
    _ghostTrail->alpha = FAINT;
    for (const Point point : _ghostPoints)
        _ghostTrail->addChild(GameEffects::createImage("dot0"))->setPosition(point);
}

void GuideLine::clearGhostTrial() {
    release(_ghostTrail);
}

} // namespace lumbrook
