#include "core/managers/SoundsManager.h"

#include "platform/audio/Audio.h"
#include "platform/data/Files.h"
#include "platform/data/Zip.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace lumbrook {

namespace {

/// Each playback that overlaps others of the same sound is quieter by this share for every one of them.
constexpr double OVERLAP_DAMPING = 1.0 / 30;

} // namespace

bool SoundsManager::loadSound(std::string_view id, std::string_view path, double volume, bool synch) {
    if (isTaken(id))
        return false;
    GameSound record{.volume = volume, .synchronized = synch};
    try {
        record.sound = services().audio->loadStream(services().files->package.read(path));
    } catch (const DataError& error) {
        logError("Sound IO Error: {}", error.what());
        runtime().noteMissing(Content::Sound, id);
    }
    add(id, std::move(record));
    return true;
}

void SoundsManager::loadSoundsPackage(std::string path, Action onComplete, Value catalog) {
    runtime().post({this, [this, path, onComplete, catalog] {
                        if (loadBank(path, catalog))
                            onComplete();
                    }});
}

bool SoundsManager::loadBank(const std::string& path, const Value& catalog) {
    zip::Entries bank;
    try {
        bank = zip::read(services().files->package.read(path));
    } catch (const DataError& error) {
        logError("Sound loading failed! {}", error.what());
        runtime().noteMissing(Content::Sound, path);
        return false;
    }
    for (auto& [fileName, file] : bank) {
        const std::string id = std::filesystem::path(fileName).stem();
        if (!isTaken(id) && (catalog.isNone() || catalog.has(id))) {
            add(id, {.sound = services().audio->loadEffect(std::move(file)),
                     .volume = catalog[id]["volume"].numberOr(1),
                     .synchronized = catalog[id]["synch"].toBool()});
        }
    }
    _hasBank = true;
    return true;
}

void SoundsManager::add(std::string_view id, GameSound sound) {
    _sounds.emplace(id, std::move(sound));
    addCategory(SOUNDS_CATEGORY, {std::string(id)});
}

bool SoundsManager::addCategory(std::string_view categoryId, const std::vector<std::string>& soundIds) {
    if (_sounds.contains(categoryId))
        return false;
    std::vector<std::string>& category = _categories[std::string(categoryId)];
    for (const std::string& id : soundIds) {
        for (auto& [name, members] : _categories)
            std::erase(members, id);
        category.push_back(id);
    }
    return true;
}

Ref<SoundChannel> SoundsManager::playSound(std::string_view id, double volume, double offsetMillis, int loops) {
    const auto found = _sounds.find(id);
    if (found == _sounds.end()) {
        if (_hasBank && !id.empty()) // Before that it may just be early.
            runtime().noteMissing(Content::Sound, id);
        return nullptr;
    }
    GameSound& record = found->second;
    std::erase_if(record.channels, [](const auto& channel) { return !channel->isPlaying(); });
    if (record.synchronized && !record.channels.empty())
        return record.channels.front();
    if (record.muted || !record.sound)
        return nullptr;

    if (volume == 0)
        volume = record.volume * std::max(0.0, 1 - OVERLAP_DAMPING * static_cast<double>(record.channels.size()));
    Ref<SoundChannel> channel = record.sound->play(volume, offsetMillis, loops > 0 ? loops : Sound::ENDLESS);
    if (channel)
        record.channels.push_back(channel);
    return channel;
}

void SoundsManager::stopSound(std::string_view id) {
    for (const std::string& soundId : soundsOf(id)) {
        for (const auto& channel : std::exchange(_sounds.at(soundId).channels, {}))
            channel->stop();
    }
}

void SoundsManager::stopAllSounds() {
    for (const auto& [id, record] : _sounds)
        stopSound(id);
}

int SoundsManager::getChannels(std::string_view id) const {
    const auto found = _sounds.find(id);
    if (found == _sounds.end())
        return 0;
    return static_cast<int>(std::ranges::count_if(found->second.channels, &SoundChannel::isPlaying));
}

void SoundsManager::setVolume(double volume, std::string_view id) {
    if (id.empty()) {
        _masterVolume = volume;
        return setOutputVolume(volume);
    }
    for (const std::string& soundId : soundsOf(id)) {
        GameSound& record = _sounds.at(soundId);
        record.volume = volume;
        muteSound(record.muted, soundId);
    }
}

void SoundsManager::muteSound(bool mute, std::string_view id) {
    if (id.empty())
        return setOutputVolume(mute ? 0 : _masterVolume);
    for (const std::string& soundId : soundsOf(id)) {
        GameSound& record = _sounds.at(soundId);
        record.muted = mute;
        for (const auto& channel : record.channels)
            channel->setVolume(mute ? 0 : record.volume);
    }
}

bool SoundsManager::isMute(std::string_view id) const {
    if (id.empty())
        return _outputVolume == 0;
    return isTaken(id) &&
           std::ranges::all_of(soundsOf(id), [&](const std::string& soundId) { return _sounds.at(soundId).muted; });
}

std::vector<std::string> SoundsManager::soundsOf(std::string_view id) const {
    const auto category = _categories.find(id);
    std::vector<std::string> ids = category == _categories.end() ? std::vector{std::string(id)} : category->second;
    std::erase_if(ids, [&](const std::string& soundId) { return !_sounds.contains(soundId); });
    return ids;
}

void SoundsManager::setOutputVolume(double volume) {
    _outputVolume = volume;
    services().audio->setMasterVolume(volume);
}

void SoundsManager::onDispose() {
    stopAllSounds();
    _sounds.clear();
    _categories.clear();
    Object::onDispose();
}

} // namespace lumbrook
