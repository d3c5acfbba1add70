/*
 * Keeps a record for each sound and starts, pauses, stops and mixes playbacks through it. Streamed
 * files and banks both end in add(). An id names either a sound or a category, and soundsOf()
 * turns it into the sounds it stands for. playSoundRange() starts the playbacks and writes range
 * and loops into the record, where checkRanges(), driven by one timer, reads them to end or repeat
 * a playback. Ended channels stay listed until the next play, so queries look only at those still
 * playing.
 */
#include "core/managers/SoundsManager.h"

#include "core/managers/AssetsManager.h"
#include "platform/audio/Audio.h"
#include "platform/data/Files.h"
#include "platform/data/Zip.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <ranges>

namespace lumbrook {

namespace {

/// Each playback that overlaps others of the same sound is quieter by this share for every one of them.
constexpr double OVERLAP_DAMPING = 1.0 / 30;
/// Loops that stand for "endlessly".
constexpr int ENDLESS_LOOPS = 99999;
/// How often ranged playbacks are checked for having passed their end.
constexpr std::int64_t RANGE_CHECK_MILLIS = 50;

/// The running playbacks of a sound.
auto running(const SoundsManager::GameSound& record) {
    // A lazy view into the record's own list: it copies nothing, so it must not be used after that
    // list has changed, and front() needs a check for empty() first.
    return record.channels | std::views::filter([](const auto& channel) { return channel->isPlaying(); });
}

} // namespace

bool SoundsManager::loadSound(std::string_view id, std::string_view soundAsset, double volume, bool synch) {
    if (isTaken(id))
        return false;
    GameSound record{.path = AssetsManager::completePath(soundAsset, AssetsManager::BASE_PATH, SOUNDS_REV),
                     .volume = volume,
                     .synchronized = synch};
    // A file that cannot be read still takes its id: the record is added with a null sound, the
    // result is true, and playing it gives null.
    try {
        record.sound = services().audio->loadStream(services().files->package.read(record.path));
    } catch (const DataError& error) {
        logError("Sound IO Error");
        logInfo("{}: {}", record.path, error.what());
        runtime().noteMissing(Content::Sound, id);
    }
    add(id, std::move(record));
    return true;
}

bool SoundsManager::loadSound(std::string_view id, Ref<Sound> soundAsset, double volume, bool synch) {
    if (isTaken(id) || !soundAsset)
        return false;
    add(id, {.sound = std::move(soundAsset), .volume = volume, .synchronized = synch});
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
        bank = zip::read(
            services().files->package.read(AssetsManager::completePath(path, AssetsManager::BASE_PATH, SOUNDS_REV)));
    } catch (const DataError& error) {
        logError("Sound loading failed!");
        logInfo("{}: {}", path, error.what());
        runtime().noteMissing(Content::Sound, path);
        return false;
    }
    for (auto& [fileName, file] : bank) {
        const std::string id = std::filesystem::path(fileName).stem();
        // Files that differ only in folder or extension share an id, and the first one read wins.
        // Checking here saves loading an effect that would be turned down.
        if (!isTaken(id) && (catalog.isNone() || catalog.has(id))) {
            loadSound(id, services().audio->loadEffect(std::move(file)), catalog[id]["volume"].numberOr(1),
                      catalog[id]["synch"].toBool());
        }
    }
    _hasBank = true;
    return true;
}

// The id must be free, since emplace() would keep an existing record. A sound loaded again after
// unloadSound() moves back to the default category.
void SoundsManager::add(std::string_view id, GameSound sound) {
    _sounds.emplace(id, std::move(sound));
    addCategory(SOUNDS_CATEGORY, {std::string(id)});
}

bool SoundsManager::addCategory(std::string_view categoryId, const std::vector<std::string>& soundIds) {
    if (_sounds.contains(categoryId))
        return false;
    std::vector<std::string>& category = _categories[std::string(categoryId)];
    for (const std::string& id : soundIds) {
        // Erasing from every category, this one included, keeps an id in one place: {a, b, a} ends
        // up as b, a. Ids need not be loaded yet.
        for (auto& [name, members] : _categories)
            std::erase(members, id);
        category.push_back(id);
    }
    return true;
}

bool SoundsManager::unloadSound(std::string_view id) {
    if (!_sounds.contains(id))
        return false;
    stopSound(id);
    _sounds.erase(_sounds.find(id));
    return true;
}

Ref<SoundChannel> SoundsManager::playSound(std::string_view id, double volume, double offset, int loops) {
    return playSoundRange(id, volume, offset, -1, loops);
}

Ref<SoundChannel> SoundsManager::playSoundRange(std::string_view id, double volume, double start, double end,
                                                int loops) {
    const auto found = _sounds.find(id);
    if (found == _sounds.end()) {
        if (_hasBank && !id.empty()) // Before that it may just be early.
            runtime().noteMissing(Content::Sound, id);
        return nullptr;
    }
    GameSound& record = found->second;
    // Ended channels go first, or one of them would be handed out for a synchronized sound or
    // counted as an overlap.
    dropEnded(record);
    if (record.synchronized && !record.channels.empty())
        return record.channels.front();
    // Only a playback without a volume of its own is damped: at a sound volume of 0.9 with two
    // channels listed it starts at 0.9 - 0.9 * 2 / 30 = 0.84.
    if (!record.channels.empty() && volume == 0)
        volume = record.volume - record.volume * OVERLAP_DAMPING * static_cast<double>(record.channels.size());
    if (record.muted || !record.sound)
        return nullptr;

    record.start = start;
    record.end = end;
    // Zero or negative loops become the large count, which can be counted down like any other,
    // while the player is given Sound::ENDLESS for it.
    record.loops = loops > 0 ? loops : ENDLESS_LOOPS;
    Ref<SoundChannel> channel = record.sound->play(volume != 0 ? volume : record.volume, start,
                                                   record.loops == ENDLESS_LOOPS ? Sound::ENDLESS : record.loops);
    if (!channel)
        return nullptr;
    record.channels.push_back(channel);
    if (end != -1 && !_rangeTimer.isRunning())
        _rangeTimer.start(RANGE_CHECK_MILLIS, {this, &SoundsManager::checkRanges});
    return channel;
}

void SoundsManager::checkRanges() {
    for (auto& [id, record] : _sounds) {
        auto channels = running(record);
        // The end is noticed at the first check after it, so a playback runs slightly past its
        // end.
        const bool isPast = record.end != -1 && !channels.empty() && channels.front()->position() > record.end;
        if (!isPast)
            continue;
        stopSound(id);
        // stopSound() has counted the finished loop already: a lone playback with 2 loops has 1
        // left and starts again, and after that one 0 are left and it stays stopped.
        if (record.loops > 0)
            playSoundRange(id, record.volume, record.start, record.end, record.loops);
    }
}

void SoundsManager::dropEnded(GameSound& record) const {
    const bool wasPlaying = !record.channels.empty();
    std::erase_if(record.channels, [](const auto& channel) { return !channel->isPlaying(); });
    // stopSound() and pauseSound() empty the list themselves, so a playback they ended is not
    // counted a second time here.
    if (wasPlaying && record.channels.empty()) {
        record.position = 0;
        --record.loops;
    }
}

double SoundsManager::pauseSound(std::string_view id) {
    const auto found = _sounds.find(id);
    if (found == _sounds.end() || running(found->second).empty())
        return -1;
    GameSound& record = found->second;
    // Read before the channels are stopped and let go. The loops are not counted down, so
    // resumeSound() goes on with those left.
    record.position = running(record).front()->position();
    for (const auto& channel : std::exchange(record.channels, {}))
        channel->stop();
    return record.position;
}

Ref<SoundChannel> SoundsManager::resumeSound(std::string_view id) {
    const auto found = _sounds.find(id);
    if (found == _sounds.end())
        return nullptr;
    const GameSound& record = found->second;
    return playSoundRange(id, record.volume, record.position, record.end, record.loops);
}

void SoundsManager::stopSound(std::string_view id) {
    for (const std::string& soundId : soundsOf(id)) {
        GameSound& record = _sounds.at(soundId);
        for (const auto& channel : std::exchange(record.channels, {})) {
            channel->stop();
            --record.loops;
        }
        record.position = 0;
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

double SoundsManager::getPosition(std::string_view id) const {
    const GameSound* record = getSound(id);
    if (!record || running(*record).empty())
        return -1;
    return running(*record).front()->position();
}

const SoundsManager::GameSound* SoundsManager::getSound(std::string_view id) const {
    const auto found = _sounds.find(id);
    return found == _sounds.end() ? nullptr : &found->second;
}

double SoundsManager::getVolume(std::string_view id) const {
    const GameSound* record = getSound(id);
    if (!record || running(*record).empty())
        return -1;
    double quietest = running(*record).front()->volume();
    for (const auto& channel : running(*record)) {
        if (channel->volume() > 0 && channel->volume() < quietest)
            quietest = channel->volume();
    }
    return quietest;
}

void SoundsManager::setVolume(double volume, std::string_view id) {
    if (id.empty()) {
        // Kept apart from the output volume so that muting can be undone: after 0.7, muting sets
        // the output to 0 and unmuting brings back 0.7.
        _masterVolume = volume;
        return setOutputVolume(volume);
    }
    for (const std::string& soundId : soundsOf(id)) {
        GameSound& record = _sounds.at(soundId);
        record.volume = volume;
        // Its playbacks take the new volume unless it is muted: a sound switched off must not be heard again.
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
    // The check for a known id comes first because all_of() is true for an empty list; a category
    // without loaded sounds therefore counts as mute.
    return isTaken(id) &&
           std::ranges::all_of(soundsOf(id), [&](const std::string& soundId) { return _sounds.at(soundId).muted; });
}

std::vector<std::string> SoundsManager::soundsOf(std::string_view id) const {
    const auto category = _categories.find(id);
    std::vector<std::string> ids = category == _categories.end() ? std::vector{std::string(id)} : category->second;
    // Ids that were unloaded, or grouped before being loaded, stay in their category and are
    // dropped here from the copy, so callers can use at() on the result.
    std::erase_if(ids, [&](const std::string& soundId) { return !_sounds.contains(soundId); });
    return ids;
}

void SoundsManager::setOutputVolume(double volume) {
    _outputVolume = volume;
    services().audio->setMasterVolume(volume);
}

void SoundsManager::destroy() {
    // The timer goes first so that no check follows, and the sounds are stopped before their
    // records, which hold the channels, are cleared.
    _rangeTimer.stop();
    stopAllSounds();
    _sounds.clear();
    _categories.clear();
}

void SoundsManager::onDispose() {
    destroy();
    Object::onDispose();
}

} // namespace lumbrook
