/*
 * Turns a board into an angle to shoot at. `survey()` follows a fan of aims to their landings,
 * `appraise()` plays each distinct landing on a copy of the sketch, and `bestFor()` smooths the
 * results and adds a share of the follow-up shot. `best()` does this for both loaded bubbles over
 * the same aims, as the flight does not depend on the bubble. The planner's own sketch is never
 * changed, so tries do not affect each other.
 */
#include "drive/bot/Planner.h"

#include "core/utils/MathUtil.h"
#include "single/view/game/Board.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/launcher/ShotPath.h"

namespace lumbrook::drive {

namespace {

constexpr double FINE_DEGREES = 1;
constexpr double ROUGH_DEGREES = 3;
constexpr int LONGEST_FLIGHT = 120; // Frames.
constexpr int TOUCH_FRAMES = 4;     // From the decision to the release.
constexpr double FLY_BERTH = 85;

constexpr int MOST_BOUNCES = 1;
constexpr double BOUNCE_COST = 0.3;
constexpr double SWAP_COST = 0.2;
constexpr int AIMS_THOUGHT_THROUGH = 3;
constexpr double FOLLOW_UP_SHARE = 0.5;

std::optional<Shot> shotOf(const Ref<CannonBubble>& bubble) {
    if (!bubble)
        return std::nullopt;
    if (bubble->is(Bubble::NORMAL_TYPE))
        return Shot{Shot::Kind::Plain, bubble->color()};
    // Whatever is neither normal nor rainbow is played as fire. The colour stays 0, so two shots
    // of the same special kind compare equal.
    return Shot{bubble->is(Bubble::RAINBOW_TYPE) ? Shot::Kind::Rainbow : Shot::Kind::Fire};
}

Matrix turnAbout(Point pivot, double radians) {
    const Matrix turn{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), pivot.x, pivot.y};
    return Matrix{.tx = -pivot.x, .ty = -pivot.y}.then(turn);
}

} // namespace

Planner::Planner(Board& board, double spin) : _board(board), _sketch(board), _origin(board.cannon().origin()) {
    const Matrix now = board.transformTo(nullptr).inverted();
    // Instead of turning the sketch, each frame turns the shot's position back by what the board
    // will have turned. With a spin of 0.01, frame 10 turns it by -0.14 radians, the 4 touch
    // frames included.
    for (int frame = 0; frame < LONGEST_FLIGHT; ++frame)
        _toBoard.push_back(
            spin == 0 ? now : now.then(turnAbout({board.pivotX, board.pivotY}, -spin * (frame + TOUCH_FRAMES))));
    for (const Ref<DisplayObject>& fly : board.flies)
        _flies.push_back(fly->position());
}

Planner::Aim Planner::follow(const Sketch& sketch, double degrees) const {
    Aim aim{degrees};
    ShotPath path(_origin, MathUtil::degreesToRadians(degrees));
    for (const Matrix& toBoard : _toBoard) {
        path.advance();
        if (std::ranges::any_of(_flies, [&](Point fly) { return distance(fly, path.position()) < FLY_BERTH; }))
            break;
        // A hit is tested before the walls. The step back takes the shot out of the obstacle, so
        // that the nearest free place is sought from where it last flew free.
        const std::optional<GridPos> hit = sketch.obstacleAt(toBoard.apply(path.position()));
        if (hit)
            path.stepBack();
        else
            aim.wallBounces += path.bounceOffWall(_board.boardSpace);

        if (hit || (!_board.isCageLevel() && toBoard.apply(path.position()).y < 0)) {
            if (const std::optional<GridPos> place = sketch.nearestFreePlace(toBoard.apply(path.position())))
                aim.landing = {*place, hit};
            break;
        }
        // With no top row to stick to, the shot bounces off the ceiling, and is lost once it drops
        // below the launcher.
        if (_board.isCageLevel() && !path.bounceOffCeiling(_board.boardSpace) && path.position().y > _origin.y)
            break;
    }
    return aim;
}

Planner::Aims Planner::survey(const Sketch& sketch, double degreesApart) const {
    Aims aims;
    for (double degrees = Cannon::ANGLE_LIMIT.x; degrees <= Cannon::ANGLE_LIMIT.y; degrees += degreesApart)
        aims.push_back(follow(sketch, degrees));
    return aims;
}

void Planner::appraise(Aims& aims, const Sketch& sketch, Shot shot) {
    // Neighbouring aims often end alike, so each landing is played once. The obstacle belongs to
    // the key because toads and spider nests change the result.
    std::map<std::pair<GridPos, std::optional<GridPos>>, double> known;
    for (Aim& aim : aims) {
        if (!aim.landing)
            continue;
        const auto [entry, isNew] = known.try_emplace({aim.landing->place, aim.landing->hit});
        if (isNew)
            entry->second = Sketch(sketch).play(shot, *aim.landing);
        // Beyond one bounce a gain counts for nothing, but a setback still counts. A worth of 5
        // becomes 4.7 after one bounce and -0.6 after two.
        aim.worth = (aim.wallBounces > MOST_BOUNCES ? std::min(entry->second, 0.0) : entry->second) -
                    BOUNCE_COST * aim.wallBounces;
    }
}

double Planner::worthOfFollowUp(const Aim& aim, Shot shot, Shot next) const {
    Sketch after = _sketch;
    if (aim.landing)
        after.play(shot, *aim.landing);
    Aims aims = survey(after, ROUGH_DEGREES);
    appraise(aims, after, next);
    return std::ranges::max(aims, {}, &Aim::worth).worth;
}

Planner::Plan Planner::bestFor(Aims aims, Shot shot, std::optional<Shot> next) const {
    appraise(aims, _sketch, shot);
    // An aim is worth what it brings on average, when the hand may slip to either side.
    Aims steady(aims.begin() + 1, aims.end() - 1);
    // `steady[i]` is `aims[i + 1]`, as the outermost aims lack a neighbour. Worths of 0, 8 and 4
    // in a row give the middle one (0 + 16 + 4) / 4 = 5.
    for (std::size_t i = 0; i < steady.size(); ++i)
        steady[i].worth = (aims[i].worth + 2 * aims[i + 1].worth + aims[i + 2].worth) / 4;

    Plan best;
    for (int tried = 0; tried < AIMS_THOUGHT_THROUGH && !steady.empty(); ++tried) {
        const Aim aim = std::ranges::max(steady, {}, &Aim::worth);
        const double worth = aim.worth + (next ? FOLLOW_UP_SHARE * worthOfFollowUp(aim, shot, *next) : 0);
        if (worth > best.worth)
            best = {.degrees = aim.degrees, .worth = worth};
        // Dropping every aim at the same place makes the next round think through a different one.
        // Lost shots count as one place.
        std::erase_if(steady, [&](const Aim& other) {
            return aim.landing ? other.landing && other.landing->place == aim.landing->place : !other.landing;
        });
    }
    return best;
}

Planner::Plan Planner::best(bool maySwap) const {
    const Shot first = shotOf(_board.cannon().firstBubble()).value();
    const std::optional<Shot> second = shotOf(_board.cannon().secondBubble());
    const Aims aims = survey(_sketch, FINE_DEGREES);
    const Plan plan = bestFor(aims, first, second);
    if (!maySwap || !second || second == first || first.kind != Shot::Kind::Plain)
        return plan;
    Plan swapped = bestFor(aims, *second, first);
    swapped.swapFirst = true;
    return swapped.worth - SWAP_COST > plan.worth ? swapped : plan;
}

Planner::Plan Planner::worst() const {
    Aims aims = survey(_sketch, ROUGH_DEGREES);
    appraise(aims, _sketch, shotOf(_board.cannon().firstBubble()).value());
    return {std::ranges::min(aims, {}, &Aim::worth).degrees};
}

} // namespace lumbrook::drive
