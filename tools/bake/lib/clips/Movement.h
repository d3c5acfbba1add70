#pragma once

#include "platform/clips/ClipData.h"

#include <array>
#include <optional>
#include <string_view>

namespace lumbrook::bake {

class Markup;

/// How a part moves through a sequence: layers of keys and named motions, as docs/content.md describes them.
class Movement {
public:
    /// Rejects what it cannot read.
    Movement(std::string_view text, const Markup& markup, int depth = 0);

    /// Moves a pose to where it is in a frame, counted from 0, of a sequence.
    void apply(ClipPose& pose, int frame, int frameCount) const;

    enum Channel { X, Y, Turn, Scale, ScaleX, ScaleY, Alpha, ChannelCount };
    using Ease = double (*)(double);

private:
    struct Time {
        double value = 0;
        bool isFraction = false;

        static Time read(std::string_view text);
        double within(double length) const { return isFraction ? value * length : value; }
    };
    struct Key {
        Time time;
        double value;
        Ease ease;
    };
    struct Layer {
        Time from;
        std::optional<Time> to;
        double cycles = 0; // None: it runs once and holds.
        Time shift;
        std::array<std::vector<Key>, ChannelCount> tracks;
        std::vector<Layer> motion;
    };

    static void readPrefix(const std::string& word, Layer& layer);
    static void readKey(const std::string& text, Layer& layer);
    static void readMotion(const std::string& call, const Markup& markup, int depth, Layer& layer);
    static void applyLayer(const Layer& layer, ClipPose& pose, double time, double end, double cycleEnd);
    static double valueAt(const std::vector<Key>& track, double time, double length);

    std::vector<Layer> _layers;
};

} // namespace lumbrook::bake
