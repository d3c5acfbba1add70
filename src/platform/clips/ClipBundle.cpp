/*
 * Turns an archive into clip data that many clips can share, checking it as it reads so that
 * AnimationClip can index frames, parts and parents without checks of its own. The poses lie in
 * one run of bytes, consumed clip by clip and part by part in the order of the descriptions, so
 * that order decides which pose belongs to which part. A failed check throws DataError, and read
 * then gives up the whole bundle.
 */
#include "platform/clips/ClipBundle.h"

#include "platform/clips/AnimationClip.h"
#include "platform/clips/ClipData.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Log.h"

#include <bit>
#include <cstring>

namespace lumbrook {

namespace {

// takePoses copies the bytes straight into ClipPose, so its layout is also the file's.
static_assert(std::endian::native == std::endian::little, "poses.bin holds little-endian floats");

/// The display tree is walked recursively.
constexpr int DEEPEST_NESTING = 64;

void require(bool condition, const char* fault) {
    if (!condition)
        throw DataError(fault);
}

// Takes `count` poses off the front of `bytes`, leaving the view at the next part's. `count` must
// not be negative, which readClip ensures.
std::vector<ClipPose> takePoses(std::string_view& bytes, int count) {
    const std::size_t size = count * sizeof(ClipPose);
    // Checked before the vector is made, so a huge frame count in a short file fails without a
    // huge allocation.
    require(size <= bytes.size(), "poses are missing");
    std::vector<ClipPose> poses(count);
    std::memcpy(poses.data(), bytes.data(), size);
    bytes.remove_prefix(size);
    for (const ClipPose& pose : poses)
        require(std::isfinite(pose.x + pose.y + pose.scaleX + pose.scaleY + pose.rotation + pose.alpha),
                "a pose is not finite");
    return poses;
}

/// A sequence is `[name, first, last]`, a part `[parent, picture, pivotX, pivotY]`.
ClipData readClip(const Value& description, const TextureAtlas& atlas, std::string_view& poses) {
    ClipData clip{.name = description["name"].toText(),
                  .fps = description["fps"].toNumber(),
                  .frameCount = description["frames"].toInt()};
    // jumpTo clamps to the range from 1 to the frame count, which needs at least one frame.
    require(clip.fps > 0 && clip.frameCount > 0, "a clip has no frames or no frame rate");
    for (const Value& entry : description["sequences"].items()) {
        const ClipSequence sequence{entry[0].toText(), entry[1].toInt(), entry[2].toInt()};
        require(sequence.first >= 1 && sequence.first <= sequence.last && sequence.last <= clip.frameCount,
                "a sequence lies outside its clip");
        clip.sequences.push_back(sequence);
    }
    std::vector<int> depths;
    for (const Value& entry : description["parts"].items()) {
        const std::string picture = entry[1].toText();
        ClipPart part{entry[0].toInt(), atlas.texture(picture), {entry[2].toNumber(), entry[3].toNumber()}};
        // An empty picture name marks a group; a name that the atlas lacks is an error.
        require(part.texture || picture.empty(), "a picture is missing");
        require(std::isfinite(part.pivot.x + part.pivot.y), "a pivot is not finite");
        const bool isNested = part.parent != ClipPart::NO_PARENT;
        // Must precede the lookup in `depths`. Requiring an earlier part rules out cycles, and
        // requiring one without a texture lets AnimationClip treat the parent as a Sprite.
        require(!isNested ||
                    (part.parent >= 0 && part.parent < std::ssize(clip.parts) && !clip.parts[part.parent].texture),
                "a part's parent is not an earlier group");
        // A part directly on the clip has depth 0 and its child 1; the deepest accepted is 63.
        depths.push_back(isNested ? depths[part.parent] + 1 : 0);
        require(depths.back() < DEEPEST_NESTING, "parts are nested too deeply");
        part.poses = takePoses(poses, clip.frameCount);
        part.picture = picture;
        clip.parts.push_back(std::move(part));
    }
    return clip;
}

} // namespace

Ref<ClipBundle> ClipBundle::read(std::string_view archive) {
    try {
        zip::Entries files = zip::read(archive);
        const auto sheet = Texture::fromBytes(std::move(files["atlas.png"]));
        const auto atlas = TextureAtlas::fromXml(files["atlas.xml"], sheet);
        require(atlas != nullptr, "the atlas is unreadable");
        const Value descriptions = json::parse(files["clips.json"]);
        require(descriptions.isList(), "there is no list of clips");

        auto bundle = std::make_shared<ClipBundle>();
        // Held weakly, so the bundle itself does not keep the pixels alive.
        bundle->_sheet = sheet->surface();
        // A view into `files`, which must stay unchanged until the loop is done.
        std::string_view poses = files["poses.bin"];
        for (const Value& description : descriptions.items())
            bundle->_clips[description["name"].toText()] =
                std::make_shared<const ClipData>(readClip(description, *atlas, poses));
        return bundle;
    } catch (const DataError& error) {
        logError("An animation bundle cannot be read: {}", error.what());
        return nullptr;
    }
}

bool ClipBundle::hasClip(std::string_view animation) const {
    return _clips.contains(animation);
}

Ref<Texture> ClipBundle::getClipTexture(std::string_view animation, std::string_view picture) const {
    const auto found = _clips.find(animation);
    // Groups carry an empty picture name, so an empty request would otherwise match one of them.
    if (found == _clips.end() || picture.empty())
        return nullptr;
    for (const ClipPart& part : found->second->parts) {
        if (part.picture == picture)
            return part.texture;
    }
    return nullptr;
}

Ref<AnimationClip> ClipBundle::createClip(std::string_view animation) const {
    const auto found = _clips.find(animation);
    if (found == _clips.end())
        return nullptr;
    // The new clip shares the data rather than copying it, which lets it outlive the bundle.
    return make<AnimationClip>(found->second);
}

} // namespace lumbrook
