#pragma once

#include "drive/bot/Sketch.h"

namespace lumbrook::drive {

/// Chooses a shot as a decent player does. It follows every aim to its landing, straight or off one wall, tries both
/// loaded bubbles there, prefers aims that forgive an unsteady hand, and thinks one shot ahead.
class Planner {
public:
    struct Plan {
        double degrees = 90; // As the launcher counts them.
        bool swapFirst = false;
        double worth = std::numeric_limits<double>::lowest();
    };

    /// `spin` is how fast the board is swinging, in radians a frame.
    Planner(Board& board, double spin);

    Plan best(bool maySwap) const;
    /// The aim that does the player least good.
    Plan worst() const;

private:
    struct Aim {
        double degrees = 0;
        int wallBounces = 0;
        std::optional<Landing> landing; // None for a shot that is lost.
        double worth = 0;
    };

    using Aims = std::vector<Aim>;

    Aim follow(const Sketch& sketch, double degrees) const;
    Aims survey(const Sketch& sketch, double degreesApart) const;
    static void appraise(Aims& aims, const Sketch& sketch, Shot shot);
    Plan bestFor(Aims aims, Shot shot, std::optional<Shot> next) const;
    double worthOfFollowUp(const Aim& aim, Shot shot, Shot next) const;

    Board& _board;
    Sketch _sketch;
    Point _origin;
    std::vector<Matrix> _toBoard; // From the stage, for each frame of a flight.
    std::vector<Point> _flies;
};

} // namespace lumbrook::drive
