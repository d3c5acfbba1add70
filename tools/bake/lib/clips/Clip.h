#pragma once

#include "art/SpriteBook.h"
#include "platform/clips/ClipData.h"

namespace lumbrook::bake {

class Markup;

/// A <clip> with the pose of every part in every frame worked out.
struct Clip {
    struct Part {
        int parent = ClipPart::NO_PARENT;
        const Art* art = nullptr; // None for a group.
        Point pivot;
        std::vector<ClipPose> poses;
    };

    std::string where;
    std::string name;
    double fps = 0;
    int frameCount = 0;
    std::vector<ClipSequence> sequences;
    std::vector<Part> parts;
    std::string key; // Stands for all of the above, the pictures included.

    static Clip compose(const Element& source, SpriteBook& book, const Markup& markup);

    /// Its entry in a bundle's "clips.json", and its share of "poses.bin".
    Value description() const;
    std::string poseBytes() const;
};

} // namespace lumbrook::bake
