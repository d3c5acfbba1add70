#include "drive/TextFit.h"

#include "core/ui/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace lumbrook::drive {

namespace {

/// Letters may touch an edge by this much, in stage units, before they are said to cross it.
constexpr double TOLERANCE = 1;

// The rim of a button's skin, as a share of the skin's height, and at most so many of the skin's own units: the dark
// outline all round and the lip below it (the button templates of the art kit).
constexpr double OUTLINE_SHARE = 0.045;
constexpr double OUTLINE_MOST = 3;
constexpr double LIP_SHARE = 0.08;
constexpr double LIP_MOST = 7;

/// The skin's face in stage space: its bounds without the trimmed margins of its texture and without its rim. Its
/// ends are rounded with the radius that the half of its shorter side gives.
struct Face {
    Rectangle box;
    double radius = 0;

    bool holds(Point point) const {
        const Rectangle inner = box.inflated(-radius, -radius);
        const Point nearest{std::clamp(point.x, inner.left(), inner.right()),
                            std::clamp(point.y, inner.top(), inner.bottom())};
        return std::hypot(point.x - nearest.x, point.y - nearest.y) <= radius + TOLERANCE;
    }
};

std::optional<Face> faceOf(const Button& button) {
    const Ref<Texture>& skin = button.skin();
    const Ref<DisplayObject>& support = button.support();
    if (!skin || !support || skin->height() <= 0 || skin->width() <= 0)
        return std::nullopt;
    const Rectangle shown = support->boundsIn(nullptr);
    const Rectangle content =
        skin->content().isEmpty() ? Rectangle{0, 0, skin->width(), skin->height()} : skin->content();
    const Point scale{shown.width / skin->width(), shown.height / skin->height()};
    const Rectangle painted{shown.x + content.x * scale.x, shown.y + content.y * scale.y, content.width * scale.x,
                            content.height * scale.y};
    const double outline = std::min(OUTLINE_MOST, OUTLINE_SHARE * content.height) * scale.y;
    const double lip = std::min(LIP_MOST, LIP_SHARE * content.height) * scale.y;
    const Rectangle box{painted.x + outline, painted.y + outline, painted.width - 2 * outline,
                        painted.height - 2 * outline - lip};
    return Face{box, std::min(box.width, box.height) / 2};
}

} // namespace

bool crossesItsBox(const TextField& field) {
    if (field.lineCount() < 2)
        return false;
    const Rectangle box = field.TextField::localBounds().inflated(TOLERANCE, TOLERANCE);
    return std::ranges::any_of(field.inkLines(), [&box](const Rectangle& ink) {
        return ink.left() < box.left() || ink.top() < box.top() || ink.right() > box.right() ||
               ink.bottom() > box.bottom();
    });
}

bool crossesItsButton(const TextField& label, const Button& button) {
    const std::optional<Face> face = faceOf(button);
    // A caption beside or under its button is no part of its face.
    if (!face || !face->box.contains(label.localToGlobal(label.TextField::localBounds().center())))
        return false;
    return std::ranges::any_of(label.inkLines(), [&](const Rectangle& ink) {
        return !std::ranges::all_of(ink.corners(),
                                    [&](Point corner) { return face->holds(label.localToGlobal(corner)); });
    });
}

} // namespace lumbrook::drive
