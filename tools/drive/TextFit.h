#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lumbrook {
class Button;
class DisplayObject;
class Panel;
class TextField;
} // namespace lumbrook

namespace lumbrook::drive {

/// Whether the letters of a text that wraps stick out of its own box, accents and descenders included.
bool crossesItsBox(const TextField& field);

/// How far a button's letters keep from the edge of its face at the least, as a share of the face's height (or width,
/// when narrower). The game's good buttons, 83 units high, leave 11 or more above and below and 12 or more at the
/// sides, and its tags, about 30 high, 5; a label that fills its button edge to edge leaves 3 or less.
inline constexpr double FACE_MARGIN = 0.08;
/// How far a pop-up's frame may stand from the middle of the screen across.
inline constexpr double CENTRING_TOLERANCE = 2;

/// Looks at what lies where on the stage, from the rectangles of the pictures and texts and the areas that the
/// baker notes for the kit's art: the face of a button or ribbon, and the inner area of a frame or holder. It
/// answers each text (and each pop-up) that is out of place:
/// - letters that leave the face they lie on, or come closer than FACE_MARGIN to its edge, as a label on a button
///   and a title on a header ribbon do (a label on a skin without a face is not looked at);
/// - letters that leave the inner area of the frame or holder they lie on, or a text that lies on its wood;
/// - letters that run into a picture beside them, as a checkbox or icon in the same row;
/// - a control of a pop-up, other than its close button and those on its header, that sits on its frame's wood;
/// - a pop-up's frame that rests off the middle of the screen, by its id.
/// A text counts only once it has settled: when it showed the same words in the same place, on the same art, at the
/// last look of an earlier frame. A score counting up, a "+10" that rises or a banner that grows passes through
/// places that it does not keep.
class Misfits {
public:
    /// Looks at everything in view under `root` in the given frame of the game's clock.
    std::vector<std::string> on(const DisplayObject& root, double stageWidth, std::int64_t frame);

private:
    /// How a text lay at a look.
    struct Sighting {
        std::string text;
        std::vector<Rectangle> ink;
        Rectangle art; // What lies under it, or nothing.

        bool operator==(const Sighting&) const = default;
    };

    /// Where each pop-up's frame stood at the last look: one off centre counts once it stays put.
    std::map<const Panel*, double> _frames;
    /// The texts at the last look of an earlier frame, and at the looks of this one.
    std::map<const TextField*, Sighting> _texts;
    std::map<const TextField*, Sighting> _textsNow;
    std::int64_t _frame = -1;
};

} // namespace lumbrook::drive
