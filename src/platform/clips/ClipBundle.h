#pragma once

#include "platform/runtime/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace lumbrook {

class AnimationClip;
class Surface;
class Texture;
class TextureAtlas;
struct ClipData;

/// The animations of one archive, by name.
///
/// The archive is a zip of "clips.json" (names, sequences and parts), "poses.bin" (each part's pose in each frame) and
/// the atlas "atlas.png" with "atlas.xml". Clips keep what they show alive, so a bundle may be dropped while they play.
class ClipBundle {
public:
    /// Null, with the reason in the log, when the bytes are not such an archive of animations.
    static Ref<ClipBundle> read(std::string_view archive);

    bool hasClip(std::string_view animation) const;
    /// A new clip, or null when the bundle has no such animation.
    Ref<AnimationClip> createClip(std::string_view animation) const;
    /// The texture that a part of the animation shows by that name; null when none does.
    Ref<Texture> getClipTexture(std::string_view animation, std::string_view picture) const;

    /// The pixels of its atlas, for as long as a clip shows them.
    Ref<Surface> sheet() const { return _sheet.lock(); }

private:
    std::map<std::string, std::shared_ptr<const ClipData>, std::less<>> _clips;
    Weak<Surface> _sheet;
};

} // namespace lumbrook
