#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <vector>

namespace lumbrook {

/// A text broken into lines for a box, at the size at which it fits.
struct TextLayout {
    // In ems.
    static constexpr double LINE_HEIGHT = 1.2;
    static constexpr double BASELINE = 0.965; // From the top of a line; it centres capitals and digits.

    struct Request {
        std::string text;
        double fontSize = 0;
        bool bold = false;
        Point box; // A side of 0 sets no limit.
        bool mayShrink = false;

        bool operator==(const Request&) const = default;
    };
    struct Line {
        std::u32string characters;
        double width = 0; // In ems.
    };

    explicit TextLayout(Request wanted);

    /// What the lines cover, in units.
    Point size() const;

    Request request;
    std::vector<Line> lines;
    double fontSize = 0;
    bool fits = true;
};

} // namespace lumbrook
