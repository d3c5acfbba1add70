/*
 * Places, scales and moves display objects relative to a source, which is either an object or a
 * plain rectangle. The methods named after a side or corner all end in align(), which treats each
 * axis by itself: it finds the same edge on both bounds and moves the target by the difference.
 * Fitting sets scale and rotation first and the position last, since bounds depend on them. The
 * fly methods build a path of waypoints and return its tween.
 */
#include "core/utils/AlignUtil.h"

#include "core/utils/MathUtil.h"
#include "platform/data/Numbers.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

namespace {

using Edge = Alignment::Edge;

double snapped(double coordinate) {
    return AlignUtil::ROUND_COORDINATES ? roundHalfUp(coordinate) : coordinate;
}

// A start of 10 and a length of 40 put the edges at 10, 30 and 50. Edge::None would count as the
// end, so callers rule it out first.
double edgeOf(double start, double length, Edge edge) {
    return start + (edge == Edge::Start ? 0 : edge == Edge::Center ? length / 2 : length);
}

/// How far a stretch has to move to lie between 0 and a limit. When it is too long, its end wins.
double shiftInside(double start, double end, double limit, double padding) {
    // With a limit of 800 and a padding of 10, a stretch from 700 to 820 moves by -30 and ends at
    // 790. The padding counts only once the limit is crossed: an end at 795 stays.
    if (end > limit)
        return limit - end - padding;
    return start < 0 ? padding - start : 0;
}

// The position moves along with the pivot, so an unscaled, unrotated target seems to stay put: a
// pivot going from 0, 0 to 50, 20 adds 50, 20. The change is returned even when the position is
// left alone.
Point movePivot(DisplayObject& target, Point pivot, bool keepLocation) {
    const Point change = pivot - Point{std::trunc(target.pivotX), std::trunc(target.pivotY)};
    target.pivotX = pivot.x;
    target.pivotY = pivot.y;
    if (keepLocation)
        target.setPosition(target.position() + change);
    return change;
}

Point randomWaypoint(Point start, Point destination, const FlyOptions& options) {
    // The waypoint lies on a circle around the middle of the way. From 0, 0 to 200, 0 with a
    // curvature of 0.5 the radius is 100 around 100, 0. A ballistic flight takes the upper half,
    // since y grows downwards.
    const double degrees = MathUtil::randomInt(0, 360);
    Point offset = MathUtil::toCartesian({distance(start, destination) * options.curvature, degrees});
    if (options.ballistic)
        offset.y = -std::abs(offset.y);
    return (start + destination) * 0.5 + offset;
}

} // namespace

std::optional<Rectangle> AlignUtil::getBounds(const Source& source) {
    return source._object ? source._object->bounds() : source._rectangle;
}

void AlignUtil::align(const Source& source, Target target, Alignment alignment, Point offsets) {
    if (!target || (!source._object && !source._rectangle))
        return;
    const auto [horizontal, vertical] = alignment;
    // Zeroed before the source is measured, since the source may be the target's parent.
    if (horizontal != Edge::None)
        target->x = 0;
    if (vertical != Edge::None)
        target->y = 0;
    const Rectangle to = *getBounds(source);
    // With the coordinate at 0 these bounds give the distance from the target's position to its
    // edges. For a source from 100 to 300 and a target whose bounds run from -25 to 25, the
    // centres are 200 and 0, so x becomes 200 plus the offset.
    const Rectangle own = target->bounds();
    if (horizontal != Edge::None)
        target->x = snapped(edgeOf(to.x, to.width, horizontal) - edgeOf(own.x, own.width, horizontal) + offsets.x);
    if (vertical != Edge::None)
        target->y = snapped(edgeOf(to.y, to.height, vertical) - edgeOf(own.y, own.height, vertical) + offsets.y);
}

void AlignUtil::align(const Source& source, Target target, std::string_view alignType, Point offsets) {
    if (const std::optional<Alignment> alignment = Alignment::fromId(alignType))
        align(source, target, *alignment, offsets);
}

void AlignUtil::left(const Source& source, Target target, double offset) {
    align(source, target, ALIGN_LEFT, {.x = offset});
}

void AlignUtil::center(const Source& source, Target target, double offset) {
    align(source, target, ALIGN_CENTER, {.x = offset});
}

void AlignUtil::right(const Source& source, Target target, double offset) {
    align(source, target, ALIGN_RIGHT, {.x = offset});
}

void AlignUtil::top(const Source& source, Target target, double offset) {
    align(source, target, ALIGN_TOP, {.y = offset});
}

void AlignUtil::middle(const Source& source, Target target, double offset) {
    align(source, target, ALIGN_MIDDLE, {.y = offset});
}

void AlignUtil::bottom(const Source& source, Target target, double offset) {
    align(source, target, ALIGN_BOTTOM, {.y = offset});
}

void AlignUtil::centerTop(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_CENTER_TOP, offsets);
}

void AlignUtil::centerMiddle(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_CENTER_MIDDLE, offsets);
}

void AlignUtil::centerBottom(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_CENTER_BOTTOM, offsets);
}

void AlignUtil::leftTop(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_LEFT_TOP, offsets);
}

void AlignUtil::leftMiddle(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_LEFT_MIDDLE, offsets);
}

void AlignUtil::leftBottom(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_LEFT_BOTTOM, offsets);
}

void AlignUtil::rightTop(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_RIGHT_TOP, offsets);
}

void AlignUtil::rightMiddle(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_RIGHT_MIDDLE, offsets);
}

void AlignUtil::rightBottom(const Source& source, Target target, Point offsets) {
    align(source, target, ALIGN_RIGHT_BOTTOM, offsets);
}

// Works along one axis, so an alignment that sets both or neither does nothing. One element
// becomes the reference and align() lines the others up with it. The elements must not be null.
void AlignUtil::multiAlign(const std::vector<Ref<DisplayObject>>& elements, Alignment alignment) {
    const bool isHorizontal = alignment.horizontal != Edge::None;
    if (elements.empty() || isHorizontal == (alignment.vertical != Edge::None))
        return;
    const Edge edge = isHorizontal ? alignment.horizontal : alignment.vertical;
    const auto measure = [&](const Ref<DisplayObject>& element) {
        return isHorizontal ? edgeOf(element->x, element->width(), edge) : edgeOf(element->y, element->height(), edge);
    };

    Ref<DisplayObject> reference = elements.front();
    if (edge == Edge::Start) {
        reference = std::ranges::min(elements, {}, measure);
    } else if (edge == Edge::End) {
        reference = std::ranges::max(elements, {}, measure);
    } else {
        // For centres no element is outermost, so the first is moved onto the average: centres of
        // 100, 200 and 330 average 210, and the first moves by 110.
        double sum = 0;
        for (const auto& element : elements)
            sum += measure(element);
        (isHorizontal ? reference->x : reference->y) += sum / std::ssize(elements) - measure(reference);
    }
    for (const auto& element : elements) {
        if (element != reference)
            align(reference, element, alignment);
    }
}

void AlignUtil::fit(const Source& source, Target target, bool shrinkOnly, double share, bool invertFit, Point offsets) {
    const auto box = getBounds(source);
    if (!box || !target)
        return;
    // Undone first so that the width and height below are the target's own size.
    target->setScale(1);
    target->rotation = 0;
    const double factorX = box->width * share / target->width();
    const double factorY = box->height * share / target->height();
    // A target of 50 by 50 in a box of 200 by 100 with a share of 1 gives 4 and 2. Scale 2 fits it
    // inside, scale 4 covers the box, and shrinkOnly would keep 1 either way.
    const double factor = invertFit ? std::max(factorX, factorY) : std::min(factorX, factorY);
    // A target without a size would get an endless scale and vanish, so it keeps scale 1.
    if (std::isfinite(factor) && (!shrinkOnly || factor < 1))
        target->setScale(factor);
    if (source._object)
        target->rotation = source._object->rotation;
    centerMiddle(*box, target, offsets);
}

// The size of rect stands in for the target's own when the scale is worked out; its x and y are
// not used.
void AlignUtil::fitRect(const Source& source, Target target, const Rectangle& rect, double share) {
    const auto box = getBounds(source);
    if (!box || !target)
        return;
    target->setScale(1);
    target->rotation = 0;
    const double factor = std::min(box->width * share / rect.width, box->height * share / rect.height);
    // A rect without a size ends here, with the target at scale 1, unrotated and where it was.
    if (!std::isfinite(factor))
        return;
    target->setScale(factor);
    if (source._object)
        target->rotation = source._object->rotation;
    const Point size = rect.size() * factor;
    const Point corner = box->position() + (box->size() - size) * 0.5;
    const Rectangle content = target->boundsIn(target);
    // Puts the content's top left corner where the centred rect begins. A box of 400 by 200 at 0,
    // 0 and a rect of 100 by 100 give a factor of 2 and a corner of 100, 0, so content that starts
    // at x -5 needs an x of 110.
    target->setPosition(
        {snapped(snapped(corner.x) - content.x * factor), snapped(snapped(corner.y) - content.y * factor)});
}

Alignment AlignUtil::placeAround(const Source& source, Target target, Point gap, Point screenPadding) {
    const auto box = getBounds(source);
    if (!box || !target)
        return ALIGN_NONE;
    // The room on each side is measured from the source's position, which for an object need not be where its
    // bounds begin; the cross axis centres on its bounds.
    const Point origin = source._object ? source._object->position() : box->position();
    const Rectangle anchor{origin.x, origin.y, box->width, box->height};
    const Point reach = target->bounds().size() + gap;
    Alignment side = ALIGN_CENTER_MIDDLE;
    // The first side with room wins. For an anchor at x 300, a target 80 wide and a gap of 10 the
    // reach is 90, so the target lies from 210 to 290. On the cross axis the gap is a plain offset
    // from the centre.
    if (anchor.left() - reach.x >= 0) {
        side = ALIGN_LEFT;
        left(anchor, target, -reach.x);
        middle(source, target, gap.y);
    } else if (anchor.right() + reach.x <= STAGE_WIDTH) {
        side = ALIGN_RIGHT;
        right(anchor, target, reach.x);
        middle(source, target, gap.y);
    } else if (anchor.top() - reach.y >= 0) {
        side = ALIGN_TOP;
        top(anchor, target, -reach.y);
        center(source, target, gap.x);
    } else if (anchor.bottom() + reach.y <= STAGE_HEIGHT) {
        side = ALIGN_BOTTOM;
        bottom(anchor, target, reach.y);
        center(source, target, gap.x);
    } else {
        centerMiddle(source, target, gap);
    }
    // Room was checked along one axis only, so the target may still stick out on the other.
    keepOnScreen(target, screenPadding);
    return side;
}

Point AlignUtil::keepOnScreen(Target target, Point padding) {
    if (!target)
        return {};
    const Rectangle box = target->stage() ? target->boundsIn(nullptr) : target->bounds();
    const Point shift{snapped(shiftInside(box.left(), box.right(), STAGE_WIDTH, padding.x)),
                      snapped(shiftInside(box.top(), box.bottom(), STAGE_HEIGHT, padding.y))};
    target->setPosition({snapped(target->x + shift.x), snapped(target->y + shift.y)});
    return shift;
}

void AlignUtil::pivotCenter(Target target, bool keepLocation) {
    if (target)
        movePivot(*target, {snapped(target->width() / 2), snapped(target->height() / 2)}, keepLocation);
}

Point AlignUtil::pivotSet(Target target, Point pivot, bool keepLocation) {
    // Rounded whatever ROUND_COORDINATES says, unlike in pivotCenter().
    return target ? movePivot(*target, {roundHalfUp(pivot.x), roundHalfUp(pivot.y)}, keepLocation) : Point();
}

void AlignUtil::position(Target target, double x, double y, bool roundCoordinates) {
    if (target)
        target->setPosition(roundCoordinates ? Point{roundHalfUp(x), roundHalfUp(y)} : Point{x, y});
}

void AlignUtil::scale(Target target, double scaleX, double scaleY) {
    if (!target)
        return;
    target->scaleX = scaleX;
    // A scaleY of 0 stands for the same scale as scaleX.
    target->scaleY = scaleY != 0 ? scaleY : scaleX;
}

void AlignUtil::matchWidth(Target source, Target target, double difference) {
    if (source && target)
        target->setWidth(source->width() + difference);
}

void AlignUtil::matchHeight(Target source, Target target, double difference) {
    if (source && target)
        target->setHeight(source->height() + difference);
}

void AlignUtil::matchSize(Target source, Target target, Point difference) {
    if (source && target)
        target->setSize(source->width() + difference.x, source->height() + difference.y);
}

void AlignUtil::samePosition(Target source, Target target, Point offset) {
    if (source && target)
        target->setPosition(source->position() + offset);
}

void AlignUtil::flip(Target target, std::string_view orientation) {
    if (!target || (orientation != FLIP_HORIZONTAL && orientation != FLIP_VERTICAL))
        return;
    // Negating a scale mirrors the target about its pivot and shifts its bounds. With x at 100,
    // bounds from 100 to 150 become 50 to 100, and the difference of 50 moves x to 150, which puts
    // them back.
    const Point corner = target->bounds().position();
    (orientation == FLIP_HORIZONTAL ? target->scaleX : target->scaleY) *= -1;
    target->setPosition(target->position() + corner - target->bounds().position());
}

Point AlignUtil::localToLocal(Target source, Target target, Point point) {
    return source && target ? target->globalToLocal(source->localToGlobal(point)) : Point();
}

Tween& AlignUtil::flyPath(Target target, Point destination, FlyOptions options) {
    const Duration duration = options.duration.frames > 0 ? options.duration : FLY_PATH_DURATION;
    if (!target)
        return tween(target, duration);
    std::vector<Point>& path = options.points;
    if (path.empty())
        path.push_back(randomWaypoint(target->position(), destination, options));
    // Flying from the destination swaps the two ends: the target jumps to the given point, and its
    // old position becomes the end of the path. The waypoints are reversed to match.
    if (options.from) {
        std::ranges::reverse(path);
        std::swap(target->x, destination.x);
        std::swap(target->y, destination.y);
    }
    path.push_back(destination);

    Tween& flight = tween(target, duration).through(path).ease(ease::CUBIC_IN_OUT).delay(options.delay);
    if (options.from) {
        // The present scale is read as the tween's goal before the starting scale replaces it; in
        // the other order the flight would end at the starting scale.
        flight.scaleX(target->scaleX).scaleY(target->scaleY);
        target->setScale(options.scale);
    } else {
        flight.scale(options.scale);
    }
    const auto start = [target, onStart = std::move(options.onStart), params = std::move(options.onStartParams)] {
        target->visible = true;
        onStart(params.isNone() ? ParamsAction::Params() : ParamsAction::Params{params});
    };
    const auto end = [onComplete = std::move(options.onComplete), params = std::move(options.onCompleteParams)] {
        onComplete(params);
    };
    return flight.onStart({target.get(), start}).onComplete({target.get(), end});
}

Tween& AlignUtil::flyBalisticPath(Target target, Point destination, FlyOptions options) {
    const Point start = target ? target->position() : Point();
    const Point way = destination - start;
    // The waypoint stands off the middle of the way at a right angle to it: from 0, 0 to 200, 0
    // with a curvature of 0.25 it is 100, -50. It replaces the points given in the options.
    options.points = {start + way * 0.5 + Point{way.y, -way.x} * options.curvature};
    options.onStart = {};
    options.onStartParams = {};
    return flyPath(target, destination, std::move(options));
}

} // namespace lumbrook
