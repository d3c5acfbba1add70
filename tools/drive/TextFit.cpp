#include "drive/TextFit.h"

#include "core/ui/Button.h"
#include "core/ui/Panel.h"
#include "platform/display/Image.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumbrook::drive {

namespace {

/// Letters may touch an edge by this much, in stage units, before they are said to cross it.
constexpr double TOLERANCE = 1;

/// A rounded rectangle in stage space.
struct Area {
    Rectangle box;
    double radius = 0;

    /// Whether the point keeps `margin` inside the edge, give or take the tolerance.
    bool holds(Point point, double margin = 0) const {
        const double inset = std::min({margin, box.width / 2, box.height / 2});
        const double corner = std::max(0.0, radius - inset);
        const Rectangle inner = box.inflated(-inset - corner, -inset - corner);
        const Point nearest{std::clamp(point.x, inner.left(), std::max(inner.left(), inner.right())),
                            std::clamp(point.y, inner.top(), std::max(inner.top(), inner.bottom()))};
        return std::hypot(point.x - nearest.x, point.y - nearest.y) <= corner + TOLERANCE;
    }

    bool holds(const Rectangle& rectangle, double margin = 0) const {
        return std::ranges::all_of(rectangle.corners(), [&](Point corner) { return holds(corner, margin); });
    }
};

/// A picture in view, in drawing order.
struct Art {
    const DisplayObject* object = nullptr;
    Rectangle bounds; // What its pixels cover, trimmed margins left out.
    std::optional<Area> face;
    std::optional<Area> inner;
    const Button* button = nullptr; // When it is a button's skin.
    const Panel* panel = nullptr;
    std::size_t order = 0;
};

struct Text {
    const TextField* field = nullptr;
    std::vector<Rectangle> ink;
    Point center;
    const Panel* panel = nullptr;
    std::size_t order = 0;
};

struct Control {
    const Button* button = nullptr;
    const Panel* panel = nullptr;
};

Rectangle globalOf(const DisplayObject& object, Point from, Point to) {
    const Point a = object.localToGlobal(from);
    const Point b = object.localToGlobal(to);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// Where a point of its texture lands on the picture, in the picture's own space.
Point placed(const DisplayObject& object, const Texture& texture, Point point) {
    if (const auto* sliced = dynamic_cast<const SlicedImage*>(&object))
        return sliced->placed(point);
    const Rectangle shown = object.localBounds();
    return {point.x * shown.width / texture.width(), point.y * shown.height / texture.height()};
}

Area areaOf(const DisplayObject& object, const Texture& texture, const Texture::Face& face) {
    const Point from = placed(object, texture, face.box.position());
    const Point to = placed(object, texture, {face.box.right(), face.box.bottom()});
    const Point rounded = placed(object, texture, face.box.position() + Point{face.radius, face.radius});
    const Rectangle box = globalOf(object, from, to);
    const Rectangle corner = globalOf(object, from, rounded);
    return {box, std::min(corner.width, corner.height)};
}

const Texture* textureOf(const DisplayObject& object) {
    if (const auto* image = dynamic_cast<const Image*>(&object))
        return image->texture().get();
    if (const auto* sliced = dynamic_cast<const SlicedImage*>(&object))
        return sliced->texture().get();
    return nullptr;
}

/// Everything in view that the rules look at, in drawing order.
struct Scene {
    std::vector<Art> arts;
    std::vector<Text> texts;
    std::vector<Control> controls;
    std::vector<const Panel*> panels;

    void collect(const DisplayObject& object, const Button* button, const Panel* panel) {
        if (!object.visible || object.alpha <= 0)
            return;
        const std::size_t order = arts.size() + texts.size();
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            if (const auto* isPanel = dynamic_cast<const Panel*>(sprite)) {
                panel = isPanel;
                panels.push_back(isPanel);
            }
            if (const auto* isButton = dynamic_cast<const Button*>(sprite)) {
                button = isButton;
                controls.push_back({isButton, panel});
            }
            for (const auto& child : sprite->children())
                collect(*child, button, panel);
        } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            if (field->text().empty())
                return;
            Text text{field, {}, field->localToGlobal(field->TextField::localBounds().center()), panel, order};
            for (const Rectangle& line : field->inkLines())
                text.ink.push_back(globalOf(*field, line.position(), {line.right(), line.bottom()}));
            if (!text.ink.empty())
                texts.push_back(std::move(text));
        } else if (const Texture* texture = textureOf(object);
                   texture && texture->width() > 0 && texture->height() > 0) {
            const Rectangle content = texture->content();
            Art art{&object,
                    globalOf(object, placed(object, *texture, content.position()),
                             placed(object, *texture, {content.right(), content.bottom()})),
                    {},
                    {},
                    button && button->support().get() == &object ? button : nullptr,
                    panel,
                    order};
            if (texture->face())
                art.face = areaOf(object, *texture, *texture->face());
            if (texture->inner())
                art.inner = areaOf(object, *texture, *texture->inner());
            if (!art.bounds.isEmpty())
                arts.push_back(art);
        }
    }

    /// The last picture drawn before the text that lies under its middle.
    const Art* under(const Text& text) const {
        const Art* found = nullptr;
        for (const Art& art : arts)
            if (art.order < text.order && art.panel == text.panel && art.bounds.contains(text.center))
                found = &art;
        return found;
    }
};

/// A label on a button or a ribbon keeps off the edge of its face, and a text on a frame or holder inside its inner
/// area.
bool liesOffItsArt(const Text& text, const Art& art) {
    const auto inside = [&](const Area& area, double margin) {
        return std::ranges::all_of(text.ink, [&](const Rectangle& ink) { return area.holds(ink, margin); });
    };
    if (art.face && art.face->box.contains(text.center))
        return !inside(*art.face, FACE_MARGIN * std::min(art.face->box.width, art.face->box.height));
    if (art.inner)
        return !art.inner->box.contains(text.center) || !inside(*art.inner, 0);
    return false;
}

/// A picture of the text's own row that its letters run into: the skin of a control of the same holder, or a picture
/// of it drawn over the text, that stands beside the text rather than under it. A text drawn over a picture, as a
/// count on an icon, means to be there.
bool isANeighbour(const Art& art, const Text& text, const Art* under) {
    const Sprite* row = text.field->parent();
    const DisplayObject* parent = art.object->parent();
    const bool isOfTheRow = (parent == row && art.order > text.order) || (art.button && art.button->parent() == row);
    if (&art == under || !isOfTheRow || art.bounds.contains(text.center))
        return false;
    const bool isBeside = art.bounds.right() <= text.center.x || art.bounds.left() >= text.center.x;
    return isBeside && art.bounds.top() < text.center.y && art.bounds.bottom() > text.center.y;
}

bool runsIntoANeighbour(const Text& text, const Scene& scene, const Art* under) {
    return std::ranges::any_of(scene.arts, [&](const Art& art) {
        const Rectangle bounds = art.bounds.inflated(-TOLERANCE, -TOLERANCE);
        return isANeighbour(art, text, under) &&
               std::ranges::any_of(text.ink, [&](const Rectangle& ink) { return ink.intersects(bounds); });
    });
}

/// The middles of the sides of a control's face or picture, and its corners drawn in along the diagonal to its
/// rounded edge.
std::vector<Point> outlineOf(const Area& area) {
    const double inset = area.radius * (1 - std::sqrt(0.5));
    const Rectangle box = area.box.inflated(-inset, -inset);
    const Rectangle& edge = area.box;
    const Corners corners = box.corners();
    std::vector<Point> points(corners.begin(), corners.end());
    for (const Point side : {Point{edge.center().x, edge.top()}, Point{edge.center().x, edge.bottom()},
                             Point{edge.left(), edge.center().y}, Point{edge.right(), edge.center().y}})
        points.push_back(side);
    return points;
}

/// The largest picture of the pop-up's own with an inner area.
const Art* frameOf(const Panel& panel, const Scene& scene) {
    const Art* frame = nullptr;
    for (const Art& art : scene.arts)
        if (art.panel == &panel && art.inner && art.object->parent() == &panel &&
            (!frame || art.bounds.width * art.bounds.height > frame->bounds.width * frame->bounds.height))
            frame = &art;
    return frame;
}

const Art* namedIn(const Panel& panel, const Scene& scene, std::string_view name) {
    const auto found = std::ranges::find_if(
        scene.arts, [&](const Art& art) { return art.panel == &panel && art.object->name == name; });
    return found == scene.arts.end() ? nullptr : &*found;
}

bool sitsOnTheWood(const Control& control, const Scene& scene) {
    if (!control.panel || control.button->name == "closeButton" || !control.button->support())
        return false;
    const Art* frame = frameOf(*control.panel, scene);
    const auto skin =
        std::ranges::find_if(scene.arts, [&](const Art& art) { return art.object == control.button->support().get(); });
    if (!frame || skin == scene.arts.end())
        return false;
    // The whole skin, its lip included, with about the roundness of its face.
    const Area drawn{skin->bounds, skin->face ? skin->face->radius : 0};
    const Point middle = drawn.box.center();
    // Those on the header ribbon, and those that lie outside the frame, are not its content.
    const Art* header = namedIn(*control.panel, scene, "header");
    if (!frame->bounds.contains(middle) || (frame->face && frame->face->box.contains(middle)) ||
        (header && header->bounds.contains(middle)))
        return false;
    return !std::ranges::all_of(outlineOf(drawn), [&](Point corner) { return frame->inner->holds(corner); });
}

std::string nameOf(const Button& button) {
    if (button.labelField() && !button.labelField()->text().empty())
        return button.labelField()->text();
    return button.name.empty() ? std::string("a control") : button.name;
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

std::vector<std::string> Misfits::on(const DisplayObject& root, double stageWidth, std::int64_t frame) {
    if (frame != _frame) {
        _texts = std::exchange(_textsNow, {});
        _frame = frame;
    }
    Scene scene;
    scene.collect(root, nullptr, nullptr);
    std::vector<std::string> found;
    for (const Text& text : scene.texts) {
        const Art* under = scene.under(text);
        Sighting sighting{text.field->text(), text.ink, under ? under->bounds : Rectangle{}};
        const auto before = _texts.find(text.field);
        const bool isSettled = before != _texts.end() && before->second == sighting;
        _textsNow[text.field] = std::move(sighting);
        if (isSettled && ((under && liesOffItsArt(text, *under)) || runsIntoANeighbour(text, scene, under)))
            found.push_back(text.field->text());
    }
    for (const Control& control : scene.controls)
        if (sitsOnTheWood(control, scene))
            found.push_back(fmt::format("{} on the frame of {}", nameOf(*control.button), control.panel->id));

    std::map<const Panel*, double> frames;
    for (const Panel* panel : scene.panels) {
        const Art* frame = frameOf(*panel, scene);
        if (!frame || panel->isClosing())
            continue;
        const double middle = frame->inner->box.center().x;
        frames[panel] = middle;
        const auto before = _frames.find(panel);
        if (before != _frames.end() && std::abs(before->second - middle) < TOLERANCE &&
            std::abs(middle - stageWidth / 2) > CENTRING_TOLERANCE)
            found.push_back(fmt::format("{} off centre by {:.0f}", panel->id, middle - stageWidth / 2));
    }
    _frames = std::move(frames);
    return found;
}

} // namespace lumbrook::drive
