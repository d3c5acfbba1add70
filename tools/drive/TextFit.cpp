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

/// The skin's face in stage space. Its corners are rounded with its radius.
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

/// Only skins that were drawn as buttons know their face; others are not looked at.
std::optional<Face> faceOf(const Button& button) {
    const Ref<Texture>& skin = button.skin();
    const Ref<DisplayObject>& support = button.support();
    if (!skin || !support || !skin->face() || skin->height() <= 0 || skin->width() <= 0)
        return std::nullopt;
    const Rectangle shown = support->boundsIn(nullptr);
    const Point scale{shown.width / skin->width(), shown.height / skin->height()};
    const Texture::Face& face = *skin->face();
    return Face{{shown.x + face.box.x * scale.x, shown.y + face.box.y * scale.y, face.box.width * scale.x,
                 face.box.height * scale.y},
                face.radius * std::min(scale.x, scale.y)};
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
