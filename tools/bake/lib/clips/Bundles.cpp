/*
 * Composes the clips of the content folder and plans two kinds of output from them: one zip per
 * bundle, and film strips for review. Clips are composed and sorted into their bundles first,
 * because a bundle's key and atlas depend on its whole set of clips. The recipes run with
 * references to the oven and the sprite book, so both must outlive them, while the clips are
 * shared between bundles.
 */
#include "clips/Bundles.h"

#include "art/Atlas.h"
#include "clips/FilmStrip.h"
#include "markup/Markup.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"

namespace lumbrook::bake {

namespace {

using Clips = std::map<std::string, std::shared_ptr<const Clip>>;

// The map by name puts a sprite into the atlas once, however many parts show it, and gives the
// atlas an order that does not depend on the order of the parts.
Recipe bundleOf(const Oven& oven, const SpriteBook& book, const Clips& clips) {
    std::string contents = "bundle";
    std::map<std::string, const Art*> pictures;
    for (const auto& [name, clip] : clips) {
        contents += clip->key;
        for (const Clip::Part& part : clip->parts)
            if (part.art)
                pictures[part.art->name] = part.art;
    }
    const auto sprites = std::views::values(pictures);
    const Atlas atlas("atlas.png", {sprites.begin(), sprites.end()});
    // What the atlas notes of its sprites, such as their solid areas, is part of the bundle too.
    contents += atlas.description();

    // The clips and the atlas are captured by value because the caller's map is gone by the time a
    // recipe may run. "clips.json" and "poses.bin" are filled in one loop, since no offsets are
    // written and the poses can only be matched to clips by their order.
    return {fingerprint(contents), [&oven, &book, clips, atlas] {
                Value::List descriptions;
                std::string poses;
                for (const auto& [name, clip] : clips) {
                    descriptions.push_back(clip->description());
                    poses += clip->poseBytes();
                }
                return zip::write({{"clips.json", json::write(descriptions)},
                                   {"poses.bin", poses},
                                   {"atlas.xml", atlas.description()},
                                   {"atlas.png", oven.cook(atlas.sheet(book))}});
            }};
}

} // namespace

void planBundles(Oven& oven, SpriteBook& book, const Markup& markup, const Value& bundleNames) {
    std::map<std::string, Clips> bundles;
    // Creates an empty entry even for a bundle that no clip names, so it is still written, and the
    // check below can tell known bundles from unknown ones.
    for (const Value& name : bundleNames.items())
        bundles[name.toText()];

    const Path folder = oven.folders().content / "clips";
    const std::vector<Element> sources = markup.expandFolder(folder);
    std::map<std::string, std::vector<ReviewCell>> strips;
    for (const Element& source : sources) {
        const auto clip = std::make_shared<const Clip>(Clip::compose(source, book, markup));
        // A clip without the attribute goes into the bundle of its own name, so a clip "boat"
        // needs a listed bundle "boat".
        for (const std::string& bundle : split(source.text("bundle", clip->name))) {
            if (!bundles.contains(bundle))
                source.fail("catalog.json has no bundle \"{}\"", bundle);
            if (const auto [other, added] = bundles[bundle].emplace(clip->name, clip); !added)
                source.fail("{} already has a clip \"{}\", from {}", bundle, clip->name, other->second->where);
        }
        for (const ClipSequence& sequence : clip->sequences)
            strips[source.sourceName(folder)].push_back(filmStrip(book, clip, sequence));
    }

    for (const auto& [name, clips] : bundles)
        oven.write(GRAPHICS_FOLDER / "animations" / (name + ".zip"),
                   located("the bundle " + name, [&] { return bundleOf(oven, book, clips); }));
    for (const auto& [name, cells] : strips)
        planReview(oven, Path("clips") / name, cells);
}

} // namespace lumbrook::bake
