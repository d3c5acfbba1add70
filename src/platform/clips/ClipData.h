#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <string>
#include <vector>

namespace lumbrook {

class Texture;

/// Where one part of a clip stands in one frame, relative to its parent. Bundles store these six floats as they are.
struct ClipPose {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0; // Radians, clockwise.
    float alpha = 1;
};

/// A labelled stretch of frames, counted from 1, both ends included.
struct ClipSequence {
    std::string name;
    int first = 1;
    int last = 1;
};

/// A picture, or without a texture a group of later parts.
struct ClipPart {
    static constexpr int NO_PARENT = -1;

    int parent = NO_PARENT; // The index of an earlier group.
    Ref<Texture> texture;
    Point pivot;
    std::vector<ClipPose> poses; // One for each frame.
    std::string picture;         // The texture's name in the bundle's atlas.
};

/// One animation of a bundle, shared by all the clips that play it. Parts are listed bottom to top.
struct ClipData {
    std::string name;
    double fps = 30;
    int frameCount = 1;
    std::vector<ClipSequence> sequences;
    std::vector<ClipPart> parts;
};

} // namespace lumbrook
