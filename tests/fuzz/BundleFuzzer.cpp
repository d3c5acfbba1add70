// Animation bundles: a zip of clip descriptions, poses and an atlas. Every clip that is read is played through.

#include "FuzzTargets.h"
#include "platform/clips/AnimationClip.h"
#include "platform/clips/ClipBundle.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"
#include "platform/runtime/Runtime.h"

namespace lumbrook::fuzz {

namespace {

/// Enough to pass every frame of any clip that the game has.
constexpr int MOST_FRAMES_SHOWN = 2000;

std::vector<std::string> clipNames(BytesView bytes) {
    std::vector<std::string> names;
    const Value descriptions = json::tryParse(zip::read(bytes)["clips.json"]);
    for (const Value& description : descriptions.items())
        names.push_back(description["name"].toText());
    return names;
}

} // namespace

void fuzzBundle(BytesView bytes) {
    static Runtime runtime;
    const Ref<ClipBundle> bundle = ClipBundle::read(bytes);
    if (!bundle)
        return;
    for (const std::string& name : clipNames(bytes)) {
        const Ref<AnimationClip> clip = bundle->createClip(name);
        expect(clip != nullptr, "a clip of a bundle that was read cannot be made");
        for (int frame = 1; frame <= std::min(clip->totalFrames(), MOST_FRAMES_SHOWN); ++frame)
            clip->gotoAndStop(frame);
        clip->reverse = true;
        clip->play();
        runtime.step(2);
        clip->dispose();
    }
}

} // namespace lumbrook::fuzz
