/*
 * Keeps parsed skeletons and texture atlases by name, builds armatures from the two, and advances
 * armatures in time. Records and atlases may arrive in either order, since they are first brought
 * together in buildArmature, which looks up the data by armature name and then one texture for
 * each slot. The library does not hold on to what it builds, and an armature moves with a
 * SkeletonClock only after it is added there.
 */
#include "platform/clips/SkeletonLibrary.h"

#include "platform/clips/Armature.h"
#include "platform/clips/SkeletonData.h"
#include "platform/data/Bytes.h"
#include "platform/data/Value.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Log.h"

namespace lumbrook {

SkeletonLibrary::SkeletonLibrary() = default;
SkeletonLibrary::~SkeletonLibrary() = default;

void SkeletonLibrary::registerRecords(const Value& records) {
    // The key under which an object holds a record is ignored, as the name comes from the record
    // itself. Checking it before parsing means that a repeated name logs nothing, and a record
    // that fails to parse leaves both containers as they were.
    const auto add = [this](const Value& record) {
        if (_skeletons.contains(record["name"].toText()))
            return;
        try {
            auto skeleton = std::make_shared<const SkeletonData>(SkeletonData::parse(record));
            _registered.push_back(skeleton->name);
            _skeletons.emplace(skeleton->name, std::move(skeleton));
        } catch (const DataError& error) {
            logWarning("A skeleton record is passed over: {}", error.what());
        }
    };
    for (const Value& record : records.items())
        add(record);
    for (const auto& [key, record] : records.members())
        add(record);
}

std::shared_ptr<const ArmatureData> SkeletonLibrary::findArmature(std::string_view name) const {
    // Walks _registered rather than the map, which is sorted by name, so that the earliest
    // skeleton wins. The result of find needs no check because registerRecords fills both
    // containers together and nothing is taken out of either.
    for (const std::string& skeleton : _registered)
        if (auto armature = _skeletons.find(skeleton)->second->armature(name))
            return armature;
    return nullptr;
}

void SkeletonLibrary::addAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
    _atlases.insert_or_assign(name, std::move(atlas));
}

void SkeletonLibrary::removeAtlas(std::string_view name) {
    if (const auto found = _atlases.find(name); found != _atlases.end())
        _atlases.erase(found);
}

Ref<TextureAtlas> SkeletonLibrary::atlas(std::string_view name) const {
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second;
}

Ref<Armature> SkeletonLibrary::buildArmature(std::string_view name, std::string_view atlasName) const {
    const auto data = findArmature(name);
    if (!data) {
        logWarning("Cannot build the armature \"{}\": no skeleton registered defines it", name);
        return nullptr;
    }
    const auto images = atlas(atlasName);
    if (!images) {
        logWarning("Cannot build the armature \"{}\": there is no atlas \"{}\"", name, atlasName);
        return nullptr;
    }
    // One texture for each slot, in slot order: textures[i] belongs to data->slots[i], and an
    // image shown by two slots is listed twice.
    std::vector<Ref<Texture>> textures;
    for (const SlotData& slot : data->slots) {
        textures.push_back(images->texture(slot.image));
        if (!textures.back()) {
            logWarning("Cannot build the armature \"{}\": the atlas \"{}\" has no image \"{}\"", name, atlasName,
                       slot.image);
            return nullptr;
        }
    }
    return make<Armature>(data, std::move(textures));
}

SkeletonClock::SkeletonClock() = default;
SkeletonClock::~SkeletonClock() = default;

void SkeletonClock::add(Ref<Armature> armature) {
    if (armature && !contains(armature.get()))
        _armatures.push_back(std::move(armature));
}

void SkeletonClock::remove(const Armature* armature) {
    std::erase_if(_armatures, [armature](const Ref<Armature>& held) { return held.get() == armature; });
}

bool SkeletonClock::contains(const Armature* armature) const {
    return std::ranges::any_of(_armatures, [armature](const Ref<Armature>& held) { return held.get() == armature; });
}

void SkeletonClock::advanceTime(double seconds) {
    _time += seconds;
    // One disposed of by other hands than the asset manager's is let go of here.
    std::erase_if(_armatures, [](const Ref<Armature>& armature) { return armature->isDisposed(); });
    // Runs after the erase, so that an armature already disposed of is not advanced.
    for (const Ref<Armature>& armature : _armatures)
        armature->advanceTime(seconds);
}

} // namespace lumbrook
