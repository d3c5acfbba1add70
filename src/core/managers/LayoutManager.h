#pragma once

#include "core/vos/TextStyle.h"
#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class DisplayObject;

/// The layout table of the game data: positions, sizes, nine-slice grids and text styles by dotted key, such as
/// "GenericAlert.support.grid". A key that is asked for in vain is recorded as missing; has() only tests.
///
/// A placement has any of `x`, `y`, `width`, `height`, `scale`, `scaleX`, `scaleY`, `rotation` (radians) and `alpha`.
class LayoutManager {
public:
    /// A key of the table, an entry itself or a point.
    class Source {
    public:
        Source(const char* key) : _entry(ask(key)) {}
        Source(std::string_view key) : _entry(ask(key)) {}
        Source(const std::string& key) : _entry(ask(key)) {}
        Source(Value entry) : _entry(std::move(entry)) {}
        Source(Point point);

    private:
        friend class LayoutManager;

        Value _entry;
    };

    static constexpr std::string_view LAYOUT_SIZE_TAG = "LayoutSize";
    static inline Value LAYOUT_DATA;

    /// Absent when there is no such entry. An empty segment ends the key. An entry whose font is "MergePro-Bold" is
    /// given, and from then on holds, "Merge Pro Bold".
    static const Value& ask(std::string_view id);
    /// False too for an entry that is 0, false or empty text, and for a key with an empty segment.
    static bool has(std::string_view id);
    /// What an entry leaves out is 0.
    static Point askPoint(std::string_view id);
    static Rectangle askRectangle(std::string_view id);
    /// `additions` supplies what the entry leaves out.
    static TextStyle askStyle(std::string_view id, const TextStyle& additions = {});

    /// Places, sizes and turns the target by what the entry has. A scale wins over a size, except on a sliced image
    /// and on an object that has no size yet. A null target is ignored.
    static void apply(Ptr<DisplayObject> target, const Source& source);
    static void position(Ptr<DisplayObject> target, const Source& source, Point offset = {});
    /// With `scaleOnly` the entry's width and height are ignored. The offset changes nothing.
    static void scale(Ptr<DisplayObject> target, const Source& source, std::optional<Point> offset = {},
                      bool scaleOnly = false);
    /// Sizes the target to the entry's width and height, each grown by the offset.
    static void dimension(Ptr<DisplayObject> target, const Source& source, Point offset = {});
    /// Rounds the target's size and position to whole numbers, halves going upwards.
    static void roundParameters(Ptr<DisplayObject> target);

    static Point getDefaultLayoutSize(bool isLandscape = true);
};

} // namespace lumbrook
