/*
 * Reads layout entries out of the shared table LAYOUT_DATA by dotted key and applies them to
 * display objects. ask() finds an entry through lookUp(), and askPoint(), askRectangle() and
 * askStyle() convert what it gives. The applying methods take a Source, which wraps an entry, and
 * mostly leave alone what the entry does not name. The table has to be filled before the first
 * ask(), since an empty one yields no entries and reports none as missing.
 */
#include "core/managers/LayoutManager.h"

#include "core/utils/DisplayUtil.h"
#include "platform/data/Numbers.h"
#include "platform/display/SlicedImage.h"
#include "platform/runtime/Runtime.h"

namespace lumbrook {

namespace {

struct Lookup {
    const Value& entry;
    bool metEmptySegment;
};

// Walks the table one segment at a time: "panel.title" goes to "panel" and then to its "title". An
// empty segment ends the walk where it stands, so "panel." gives the entry of "panel" and an empty
// id the whole table, both with the flag set.
Lookup lookUp(std::string_view id) {
    const Value* node = &LayoutManager::LAYOUT_DATA;
    while (true) {
        const auto dot = id.find('.');
        const auto segment = id.substr(0, dot);
        if (segment.empty())
            return {*node, true};
        node = &(*node)[segment];
        if (dot == std::string_view::npos)
            return {*node, false};
        id.remove_prefix(dot + 1);
    }
}

// Keeps a missing number apart from a 0 that the entry really holds, which scale() and dimension()
// rely on.
std::optional<double> numberAt(const Value& entry, std::string_view key) {
    const Value& member = entry[key];
    return member.isNone() ? std::nullopt : std::optional(member.toNumber());
}

/// The entry at the key, in the table itself, for a change to it.
Value& editAt(std::string_view id) {
    // Takes the same steps as lookUp(), including the stop at an empty segment, so that both reach
    // the same entry. A change to one walk has to be made in the other.
    Value* node = &LayoutManager::LAYOUT_DATA;
    while (true) {
        const auto dot = id.find('.');
        const auto segment = id.substr(0, dot);
        if (segment.empty())
            return *node;
        node = &node->edit(segment);
        if (dot == std::string_view::npos)
            return *node;
        id.remove_prefix(dot + 1);
    }
}

/// The typeface's old name in entries, and the name that it goes by.
constexpr std::string_view OLD_FONT_NAME = "MergePro-Bold";
constexpr std::string_view FONT_NAME = "Merge Pro Bold";

} // namespace

// Such an entry has no size, rotation or alpha, so apply() with a bare point only moves the
// target.
LayoutManager::Source::Source(Point point) : _entry(Value::object({{"x", point.x}, {"y", point.y}})) {}

// The result refers into the table itself. A later call may rewrite a font name and move entries,
// so use or copy the result before asking again.
const Value& LayoutManager::ask(std::string_view id) {
    const Value* found = &lookUp(id).entry;
    if (found->isObject() && (*found)["font"] == Value(OLD_FONT_NAME)) {
        editAt(id).set("font", FONT_NAME);
        // The change may have moved the entry.
        found = &lookUp(id).entry;
    }
    const Value& entry = *found;
    // Until the game data has come there is no table that could lack the key.
    if (entry.isAbsent() && !LAYOUT_DATA.isNone())
        runtime().noteMissing(Content::Layout, id);
    return entry;
}

bool LayoutManager::has(std::string_view id) {
    const Lookup found = lookUp(id);
    // Goes round ask(), so testing for a key neither records it as missing nor edits the table. An
    // entry that converts to false counts as absent too.
    return !found.metEmptySegment && found.entry.toBool();
}

Point LayoutManager::askPoint(std::string_view id) {
    return DisplayUtil::toPoint(ask(id));
}

Rectangle LayoutManager::askRectangle(std::string_view id) {
    return DisplayUtil::toRectangle(ask(id));
}

TextStyle LayoutManager::askStyle(std::string_view id, const TextStyle& additions) {
    return TextStyle::fromEntry(ask(id), additions);
}

void LayoutManager::apply(Ptr<DisplayObject> target, const Source& source) {
    if (!target)
        return;
    position(target, source);
    scale(target, source);
    target->rotation = source._entry["rotation"].numberOr(target->rotation);
    target->alpha = source._entry["alpha"].numberOr(target->alpha);
}

void LayoutManager::position(Ptr<DisplayObject> target, const Source& source, Point offset) {
    const Value& entry = source._entry;
    if (!target || entry.isNone())
        return;
    target->x = entry["x"].numberOr(target->x);
    target->y = entry["y"].numberOr(target->y);
    // The offset is added even where the entry names no coordinate. With x at 10, an entry of only
    // y 50 and an offset of (5, 0), the target lands at (15, 50), and a second call takes it to
    // (20, 50).
    target->setPosition(target->position() + offset);
}

void LayoutManager::scale(Ptr<DisplayObject> target, const Source& source, std::optional<Point>, bool scaleOnly) {
    if (!target)
        return;
    const Value& entry = source._entry;
    const bool isSliced = dynamic_cast<const SlicedImage*>(target.get()) != nullptr;
    // A scale wins over a width, which is the fallback for sliced images and for targets whose
    // width is 0. From {scaleX: 0.5, width: 200} a plain image takes the scale and a sliced one
    // the width of 200; with `scaleOnly` the sliced one stays as it is.
    if (const auto scaleX = numberAt(entry, "scaleX"); scaleX && !isSliced && target->width() != 0)
        target->scaleX = *scaleX;
    else if (const auto width = numberAt(entry, "width"); width && !scaleOnly)
        target->setWidth(*width);

    if (const auto scaleY = numberAt(entry, "scaleY"); scaleY && !isSliced && target->height() != 0)
        target->scaleY = *scaleY;
    else if (const auto height = numberAt(entry, "height"); height && !scaleOnly)
        target->setHeight(*height);
}

void LayoutManager::dimension(Ptr<DisplayObject> target, const Source& source, Point offset) {
    const Value& entry = source._entry;
    if (!target || entry.isNone())
        return;
    // The offset enlarges the entry's size, not the target's present one, so repeating the call
    // changes nothing more. With {width: 200} and an offset of (10, 10) the width becomes 210 and
    // the height is left alone.
    if (const auto width = numberAt(entry, "width"))
        target->setWidth(*width + offset.x);
    if (const auto height = numberAt(entry, "height"))
        target->setHeight(*height + offset.y);
}

void LayoutManager::roundParameters(Ptr<DisplayObject> target) {
    if (!target)
        return;
    // Size and position are rounded separately, so the far edge can shift: x 10.4 and width 20.4
    // end at 30.8 before and at 30 after.
    target->setWidth(roundHalfUp(target->width()));
    target->setHeight(roundHalfUp(target->height()));
    target->x = roundHalfUp(target->x);
    target->y = roundHalfUp(target->y);
}

Point LayoutManager::getDefaultLayoutSize(bool isLandscape) {
    const Value& size = ask(LAYOUT_SIZE_TAG);
    // The entry lists the landscape size, width first; portrait swaps the two. [960, 640] gives
    // (960, 640) or (640, 960), and a missing number counts as 0.
    const Point landscape{size[0].numberOr(0), size[1].numberOr(0)};
    return isLandscape ? landscape : Point{landscape.y, landscape.x};
}

} // namespace lumbrook
