#pragma once

#include "core/utils/Alignment.h"
#include "core/utils/ParamsAction.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Callback.h"
#include "platform/tween/Duration.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumbrook {

class DisplayObject;
class Tween;

/// How AlignUtil::flyPath() flies.
struct FlyOptions {
    double scale = 1; // At the destination.
    ParamsAction onComplete;
    ParamsAction::Params onCompleteParams; // What onComplete is given.
    ParamsAction onStart;
    Value onStartParams; // Given to onStart as its one parameter, when there is one.
    Duration duration;   // FLY_PATH_DURATION when left at 0.
    Duration delay;
    std::vector<Point> points; // To pass through; without any, one is picked at random around the midpoint.
    bool from = false;         // Flies from the destination to where the target stands.
    double curvature = 0.3;    // The picked point's distance from the midpoint, as a share of the way.
    bool ballistic = false;    // The picked point is never below the midpoint.
};

/// The size of the virtual stage, and the placing of display objects against it and against each other.
///
/// The source is what the target is placed against, in the space of the target's parent. Objects count by their
/// bounds, whatever their pivot. A null source or target makes an operation do nothing.
class AlignUtil {
public:
    /// A display object or a rectangle.
    class Source {
    public:
        Source(const Rectangle& rectangle) : _rectangle(rectangle) {}
        Source(const DisplayObject* object) : _object(object) {}
        template <class T>
        Source(const Ref<T>& object) : _object(object.get()) {}
        template <class T>
        Source(Ptr<T> object) : _object(object.get()) {}

    private:
        friend class AlignUtil;

        const DisplayObject* _object = nullptr;
        std::optional<Rectangle> _rectangle;
    };
    using Target = Ptr<DisplayObject>;
    using Edge = Alignment::Edge;

    static constexpr Alignment ALIGN_NONE{};
    static constexpr Alignment ALIGN_LEFT{Edge::Start, Edge::None};
    static constexpr Alignment ALIGN_CENTER{Edge::Center, Edge::None};
    static constexpr Alignment ALIGN_RIGHT{Edge::End, Edge::None};
    static constexpr Alignment ALIGN_TOP{Edge::None, Edge::Start};
    static constexpr Alignment ALIGN_MIDDLE{Edge::None, Edge::Center};
    static constexpr Alignment ALIGN_BOTTOM{Edge::None, Edge::End};
    static constexpr Alignment ALIGN_LEFT_TOP{Edge::Start, Edge::Start};
    static constexpr Alignment ALIGN_LEFT_MIDDLE{Edge::Start, Edge::Center};
    static constexpr Alignment ALIGN_LEFT_BOTTOM{Edge::Start, Edge::End};
    static constexpr Alignment ALIGN_CENTER_TOP{Edge::Center, Edge::Start};
    static constexpr Alignment ALIGN_CENTER_MIDDLE{Edge::Center, Edge::Center};
    static constexpr Alignment ALIGN_CENTER_BOTTOM{Edge::Center, Edge::End};
    static constexpr Alignment ALIGN_RIGHT_TOP{Edge::End, Edge::Start};
    static constexpr Alignment ALIGN_RIGHT_MIDDLE{Edge::End, Edge::Center};
    static constexpr Alignment ALIGN_RIGHT_BOTTOM{Edge::End, Edge::End};

    /// The constants above by their names, such as "ALIGN_LEFT_TOP".
    static constexpr std::pair<std::string_view, Alignment> NAMED_ALIGNMENTS[] = {
        {"ALIGN_NONE", ALIGN_NONE},
        {"ALIGN_LEFT", ALIGN_LEFT},
        {"ALIGN_CENTER", ALIGN_CENTER},
        {"ALIGN_RIGHT", ALIGN_RIGHT},
        {"ALIGN_TOP", ALIGN_TOP},
        {"ALIGN_MIDDLE", ALIGN_MIDDLE},
        {"ALIGN_BOTTOM", ALIGN_BOTTOM},
        {"ALIGN_CENTER_TOP", ALIGN_CENTER_TOP},
        {"ALIGN_CENTER_MIDDLE", ALIGN_CENTER_MIDDLE},
        {"ALIGN_CENTER_BOTTOM", ALIGN_CENTER_BOTTOM},
        {"ALIGN_LEFT_TOP", ALIGN_LEFT_TOP},
        {"ALIGN_LEFT_MIDDLE", ALIGN_LEFT_MIDDLE},
        {"ALIGN_LEFT_BOTTOM", ALIGN_LEFT_BOTTOM},
        {"ALIGN_RIGHT_TOP", ALIGN_RIGHT_TOP},
        {"ALIGN_RIGHT_MIDDLE", ALIGN_RIGHT_MIDDLE},
        {"ALIGN_RIGHT_BOTTOM", ALIGN_RIGHT_BOTTOM},
    };
    /// The id of the opposite alignment, by the name of a constant: "ALIGN_LEFT_TOP" gives "alignRight-alignBottom".
    static inline const std::map<std::string_view, std::string> OPPOSITE_DIRECTION = [] {
        std::map<std::string_view, std::string> opposites;
        for (const auto& [name, alignment] : NAMED_ALIGNMENTS)
            opposites.emplace(name, alignment.opposite().id());
        return opposites;
    }();

    // The orientations of flip(); any other text leaves the object as it is.
    static constexpr std::string_view FLIP_HORIZONTAL = "flipHorizontal";
    static constexpr std::string_view FLIP_VERTICAL = "flipVertical";

    static inline int STAGE_WIDTH = 760;
    static inline int STAGE_HEIGHT = 700;
    static inline Duration FLY_PATH_DURATION = seconds(2);
    static inline bool ROUND_COORDINATES = false;

    static Point screenSize() { return {static_cast<double>(STAGE_WIDTH), static_cast<double>(STAGE_HEIGHT)}; }
    static Point screenCenter() { return screenSize() * 0.5; }
    static Rectangle stageRect() { return {0, 0, screenSize().x, screenSize().y}; }
    static double screenRatio() { return screenSize().x / screenSize().y; }

    /// In the parent's space. Unset for a null object.
    static std::optional<Rectangle> getBounds(const Source& source);

    static void align(const Source& source, Target target, Alignment alignment, Point offsets = {});
    /// By an alignment id; "alignNone" or a text that is no id does nothing.
    static void align(const Source& source, Target target, std::string_view alignType, Point offsets = {});
    static void left(const Source& source, Target target, double offset = 0);
    static void center(const Source& source, Target target, double offset = 0);
    static void right(const Source& source, Target target, double offset = 0);
    static void top(const Source& source, Target target, double offset = 0);
    static void middle(const Source& source, Target target, double offset = 0);
    static void bottom(const Source& source, Target target, double offset = 0);
    static void centerTop(const Source& source, Target target, Point offsets = {});
    static void centerMiddle(const Source& source, Target target, Point offsets = {});
    static void centerBottom(const Source& source, Target target, Point offsets = {});
    static void leftTop(const Source& source, Target target, Point offsets = {});
    static void leftMiddle(const Source& source, Target target, Point offsets = {});
    static void leftBottom(const Source& source, Target target, Point offsets = {});
    static void rightTop(const Source& source, Target target, Point offsets = {});
    static void rightMiddle(const Source& source, Target target, Point offsets = {});
    static void rightBottom(const Source& source, Target target, Point offsets = {});
    /// Lines objects up on one axis: on the outermost one's edge, or on the mean of their centres.
    static void multiAlign(const std::vector<Ref<DisplayObject>>& elements, Alignment alignment);

    /// Scales the target evenly to fit `share` of the source, or with `invertFit` to cover it, and centres it there.
    static void fit(const Source& source, Target target, bool shrinkOnly = true, double share = 1,
                    bool invertFit = false, Point offsets = {});
    /// Scales the target evenly, up or down, so that `rect`, a region of it in its own unscaled space, fits `share` of
    /// the source; takes the source's rotation, and puts the region's scaled size centred on the source, where the
    /// target's own content begins.
    static void fitRect(const Source& source, Target target, const Rectangle& rect, double share = 1);
    /// Puts the target on the first side of the source that has room (left, right, above, below) and says which.
    static Alignment placeAround(const Source& source, Target target, Point gap = {}, Point screenPadding = {10, 10});
    /// Moves the target back inside the stage, `padding` clear of the edges it crossed. Returns the shift.
    static Point keepOnScreen(Target target, Point padding = {});

    /// Meant for an unscaled object, which then stays in place with `keepLocation`.
    static void pivotCenter(Target target, bool keepLocation = true);
    /// Returns how far the pivot moved.
    static Point pivotSet(Target target, Point pivot, bool keepLocation = true);
    static void position(Target target, double x, double y, bool roundCoordinates = true);
    /// A `scaleY` of 0 means the same as `scaleX`.
    static void scale(Target target, double scaleX, double scaleY = 0);
    static void matchWidth(Target source, Target target, double difference = 0);
    static void matchHeight(Target source, Target target, double difference = 0);
    static void matchSize(Target source, Target target, Point difference = {});
    static void samePosition(Target source, Target target, Point offset = {});
    /// Mirrors the target where it stands.
    static void flip(Target target, std::string_view orientation);
    /// (0, 0) when either object is null.
    static Point localToLocal(Target source, Target target, Point point);

    /// Flies the target along a curve, making it visible as it starts.
    static Tween& flyPath(Target target, Point destination, FlyOptions options = {});
    /// The same along an arc to the left of the way: above it, for a flight to the right.
    static Tween& flyBalisticPath(Target target, Point destination, FlyOptions options = {});
};

} // namespace lumbrook
