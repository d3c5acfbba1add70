/*
 * Follows a shot along a ShotPath in fixed steps and turns the path into a row of dots. In a
 * frame, redraw2 has tracePath collect the corners and record bubbleStopPoint, then addDots walks
 * from the launcher at an even spacing and consumes those corners in order. The dot images are
 * pooled, and _dotCount tells how many of them belong to the present frame. checkPredictBubble
 * runs a similar trace against RigUtils and writes to the same bubbleStopPoint, without drawing.
 * The ghost methods keep the dots' places in the coordinates of the board's parent, apart from the
 * pool.
 */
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

// Both limits count calls of ShotPath::advance, not dots. They end a trace that meets neither a
// bubble nor the top, such as a nearly level shot that goes from wall to wall.
constexpr int MOST_DRAWN_STEPS = 70;
constexpr int MOST_PREDICTED_STEPS = 40;
constexpr double TOP_OF_STAGE = Bubble::BUBBLE_WALL_COLLISION_OFFSET;

constexpr double DOT_SPACING = 45;
constexpr double FIRST_DOT_DISTANCE = 45 * SetupMap::RATIO;
// How far past the contact the last dot may lie: straight on, and just after a turn.
constexpr double LAST_DOT_TOLERANCE = static_cast<int>(9 * SetupMap::RATIO);
constexpr double TURNED_LAST_DOT_TOLERANCE = static_cast<int>(5 * SetupMap::RATIO);
// Bounds the walk in addDots, and together with PULL_DOTS the pool: at most 50 + 8 = 58 images.
constexpr std::size_t MOST_DOTS = 50;
constexpr std::size_t EXTENDED_BOUNCES = 4;
constexpr int PULL_DOTS = 8;
constexpr double FIRST_PULL_DOT_DISTANCE = 58.5;
constexpr double FAINT = 0.5;
constexpr double CAGE_GUIDE_BOTTOM = 560 * SetupMap::RATIO; // On the stage.

/// Where a shot that has reached `point` first touched a bubble.
Point findContact(Point point, Point heading, const Bubble& bubble) {
    // The heading has length 1, so each turn of the loop moves back by one unit. The step limit
    // ends the search even if the point is still too close by then.
    const Point center = bubble.pos();
    for (int step = 0; step < Bubble::BUBBLE_SLOT_SIZE.x && distance(point, center) < Bubble::COLLISION_OFFSET; ++step)
        point = point - heading;
    return point;
}

/// The guide turns at a cage's ceiling once it has come up to the top of the stage, and goes on from the ceiling's
/// line.
bool bounceOffCageCeiling(ShotPath& path, const Rectangle& boardSpace) {
    // The trigger and the line of reflection differ: the turn waits until the path is up at the
    // stage's top, but the path is then folded back at the board's own ceiling.
    if (path.position().y > TOP_OF_STAGE)
        return false;
    path.turnDownAt(boardSpace.top() + Bubble::BUBBLE_WALL_COLLISION_OFFSET);
    return true;
}

} // namespace

// Drawing needs both `visible`, which is off from here on, and _isOn, which starts true; AimInput
// switches the former while a touch aims.
void GuideLine::setUp() {
    Sprite::setUp();
    visible = false;
    runtime().on(Event::ENTER_FRAME, this, &GuideLine::redraw2);
}

void GuideLine::onDispose() {
    _board = nullptr;
    _isOn = false;
    for (const Ref<Image>& dot : std::exchange(_dots, {}))
        dot->dispose();
    _dotCount = 0;
    Sprite::onDispose();
}

// redraw2 with _isOn false traces nothing and only hides the dots that were showing, so they do
// not linger until the next frame.
void GuideLine::hide() {
    _isOn = false;
    redraw2();
}

void GuideLine::redraw2() {
    const std::size_t shownBefore = std::exchange(_dotCount, 0);
    // A hidden guide still follows the aim, so that where the shot would stop is always known.
    if (_isOn && _board) {
        std::vector<Corner> corners = tracePath();
        if (visible && container) {
            _texture = Context::assetsManager().getTexture(fmt::format("dot{}", color));
            addDots(std::move(corners));
        }
    }
    // Images that the last frame used and this one did not are hidden but kept. With 20 dots
    // before and 14 now, those at 14 to 19 disappear.
    for (std::size_t i = _dotCount; i < shownBefore; ++i)
        _dots[i]->visible = false;
}

// Bubbles are tested before walls, and walls before the top, so one step yields at most one of the
// three outcomes. On a cage level, or when the steps run out, the trace can end without a stop
// point; bubbleStopPoint then keeps its earlier value.
std::vector<GuideLine::Corner> GuideLine::tracePath() {
    const Point origin = _board->cannon().origin();
    ShotPath path(origin, angle);
    std::vector<Corner> corners;
    for (int step = 0; step < MOST_DRAWN_STEPS; ++step) {
        path.advance();
        if (const Ref<Bubble> hit = rocketAimGuide ? nullptr : _board->utils().checkBubbleCollision(path.position())) {
            // The contact is worked out before stepBack, because the dots should reach to the
            // bubble while the stop point lies half a step away from it.
            corners.push_back({findContact(path.position(), path.heading(), *hit), Corner::Kind::Hit});
            path.stepBack();
            bubbleStopPoint = path.position();
            return corners;
        }
        if (path.bounceOffWall(_board->boardSpace)) {
            corners.push_back({path.position(), Corner::Kind::Wall});
        } else if (_board->isCageLevel()) {
            if (bounceOffCageCeiling(path, _board->boardSpace))
                corners.push_back({path.position(), Corner::Kind::Ceiling});
            // The longer guide of a cage level ends once a turned path comes back down past the launcher's reach.
            if (isExtended && !corners.empty() && path.position().y > CAGE_GUIDE_BOTTOM) {
                corners.push_back({path.position(), Corner::Kind::Last});
                break;
            }
        } else if (path.position().y < TOP_OF_STAGE) {
            // Elsewhere a path that reaches the top of the stage stops half a step short of it.
            path.stepBack();
            bubbleStopPoint = path.position();
            break;
        }
    }
    return corners;
}

void GuideLine::addDots(std::vector<Corner> corners) {
    const Cannon& cannon = _board->cannon();
    // Taken from a ShotPath rather than worked out here, so that the dots run along the very
    // heading of the trace, with its exact zero sideways part for a vertical shot.
    Point heading = ShotPath({}, angle).heading();
    // An aim from below gets dots behind the launcher, opposite to the heading. They run from the
    // farthest, at 58.5 + 7 * 45 = 373.5, to the nearest at 58.5.
    for (int i = PULL_DOTS - 1; cannon.aimFromBottom && i >= 0; --i)
        addDot(cannon.origin() - heading * (FIRST_PULL_DOT_DISTANCE + i * DOT_SPACING), FAINT);

    const bool isStandard = !isExtended && !rocketAimGuide;
    Point cursor = cannon.origin() + heading * FIRST_DOT_DISTANCE;
    std::size_t bounces = 0;
    std::size_t lastStep = MOST_DOTS - 1;
    bool justTurned = false;
    for (std::size_t step = 0; step <= lastStep; ++step) {
        // A corner is due once it lies within one spacing of the cursor. Until then the walk goes
        // straight on, which is why the corners have to be in the order of the path.
        if (!corners.empty() && distance(corners.front().point, cursor) <= DOT_SPACING) {
            // A copy, since the corner is erased below while its kind is still needed.
            const Corner corner = corners.front();
            if (corner.kind == Corner::Kind::Hit) {
                // The last dot before the contact shows only when it does not lie too far past it.
                if (justTurned) {
                    if (cursor.y + TURNED_LAST_DOT_TOLERANCE >= corner.point.y)
                        addDot(cursor);
                    return;
                }
                // The dot here is certain, and the next one depends on the tolerance. Straight up,
                // with the cursor at y 400 and the contact at 370, the next dot falls at 355, 15
                // past the contact, and shows only if the tolerance is at least 15.
                addDot(cursor);
                cursor = cursor + heading * DOT_SPACING;
                if (cursor.y + LAST_DOT_TOLERANCE >= corner.point.y)
                    addDot(cursor);
                return;
            }
            ++bounces;
            // The standard guide ends one step after a bounce. If the corner comes at step 6, that
            // step draws the cursor and the corner, and step 7 is the last.
            if (isStandard)
                lastStep = step + 1;
            // A rocket's guide ends at its first corner, without a dot for the corner or for the
            // cursor before it.
            if (rocketAimGuide)
                return;
            if (isExtended && bounces == EXTENDED_BOUNCES) {
                addDot(cursor);
                addDot(corner.point);
                return;
            }
            // This dot closes the stretch before the corner; the cursor then jumps onto the
            // corner, which gets its own dot below, and the spacing starts afresh from there.
            addDot(cursor);
            cursor = corner.point;
            if (corner.kind == Corner::Kind::Ceiling)
                heading.y = -heading.y;
            else
                heading.x = -heading.x;
            corners.erase(corners.begin());
            if (corner.kind == Corner::Kind::Last)
                return;
            justTurned = true;
        } else if (!corners.empty()) {
            justTurned = false;
        }
        addDot(cursor);
        cursor = cursor + heading * DOT_SPACING;
    }
}

void GuideLine::addDot(Point stagePoint, double opacity) {
    if (_dotCount == MOST_DOTS + PULL_DOTS)
        return;
    // The images are kept from frame to frame, and each frame places them anew.
    if (_dotCount == _dots.size())
        _dots.emplace_back(container->add<Image>(_texture))->alignPivot();
    Image& dot = *_dots[_dotCount++];
    // A pooled image may still have another parent if `container` was replaced after the image was
    // made.
    if (dot.parent() != container.get())
        container->addChild(ref(&dot));
    container->setChildIndex(&dot, showOnLowestLayer ? 0 : container->numChildren() - 1);
    dot.setTexture(_texture);
    dot.setPosition(container->globalToLocal(stagePoint));
    // Full dots take the guide's own alpha and so dim during a shot. The pull dots pass their own
    // opacity, which stays the same.
    dot.alpha = opacity == 1 ? alpha : opacity;
    dot.visible = true;
}

// While the guide is on and has a board, the next redraw2 traces the launcher's aim again and may
// overwrite bubbleStopPoint, so a caller has to read the result before that frame.
void GuideLine::checkPredictBubble(double angle, double boardOffsetY) {
    // The dots must be hidden before the count is reset, because dots() spans only the first
    // _dotCount images.
    for (const Ref<Image>& dot : dots())
        dot->visible = false;
    _dotCount = 0;
    if (!_board)
        return;
    // y grows downwards, so taking the offset away raises the start.
    ShotPath path(_board->cannon().origin() - Point{0, boardOffsetY}, angle);
    for (int step = 0; step < MOST_PREDICTED_STEPS; ++step) {
        path.advance();
        const bool hits = !rocketAimGuide && RigUtils::instance()->checkBubbleCollision(path.position());
        // A bounce goes straight to the next step, so the test for the top applies only to a step
        // that did not turn the path. A cage level has no stop at the top, only at a bubble.
        if (hits)
            path.stepBack();
        else if (path.bounceOffWall(_board->boardSpace) ||
                 (_board->isCageLevel() && bounceOffCageCeiling(path, _board->boardSpace)))
            continue;
        if (hits || (!_board->isCageLevel() && path.position().y < TOP_OF_STAGE)) {
            bubbleStopPoint = path.position();
            return;
        }
    }
}

// Saves only the dots that are showing. With none, or without a board in a parent, the saved trail
// becomes empty.
void GuideLine::saveGhostTrial() {
    _ghostPoints.clear();
    Sprite* boardParent = _board ? _board->parent() : nullptr;
    if (!boardParent)
        return;
    for (const Ref<Image>& dot : dots())
        _ghostPoints.push_back(boardParent->globalToLocal(container->localToGlobal(dot->position())));
}

// The old ghost dots go first, so a repeated call does not stack a second set. The points stay,
// and the trail can be shown again after clearGhostTrial.
void GuideLine::showGhostTrial() {
    clearGhostTrial();
    Sprite* boardParent = _board ? _board->parent() : nullptr;
    if (!boardParent)
        return;
    for (const Point point : _ghostPoints) {
        const Ref<Image> dot = boardParent->addChild(GameEffects::createImage("dot0"));
        dot->setPosition(point);
        dot->alpha = FAINT;
        _ghostDots.push_back(dot);
    }
}

void GuideLine::clearGhostTrial() {
    for (const Ref<Image>& dot : std::exchange(_ghostDots, {}))
        dot->dispose();
}

} // namespace lumbrook
