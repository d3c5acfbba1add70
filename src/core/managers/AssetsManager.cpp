/*
 * Loads pictures, atlases, clip bundles and single clips, and hands them out by name. loadAssets
 * turns a list of paths into a pass; a worker thread reads its files, and timer steps take the
 * results over in list order. When a pass ends, its atlases go to the skeleton factory and its
 * bundles are converted one per step. Callers wait in one shared list and are called back once
 * passes, conversions and the Preloader are all idle. The worker sees only copies, so the maps of
 * held assets change outside it.
 */
#include "core/managers/AssetsManager.h"

#include "core/events/AssetEvent.h"
#include "platform/clips/AnimationClip.h"
#include "platform/clips/Armature.h"
#include "platform/clips/ClipBundle.h"
#include "platform/data/Files.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/render/Preloader.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"

#include <chrono>

namespace lumbrook {

namespace {

constexpr int FILES_PER_FRAME = 4; // Cheap: they are read apart, and a picture's pixels decoded by the Preloader.
constexpr int STEP_MILLIS = 10;    // Less than a frame, so that there is one step in each.
/// While a window draws every frame, how long a step waits for the reading thread, at most, before it leaves the rest
/// to the next step: a bundle of clips takes longer than a frame to unpack, and the loading cover goes on moving
/// meanwhile. Undrawn, a step waits for what it takes, so that a pass takes the same frames however busy the machine.
constexpr auto READ_WAIT = std::chrono::microseconds(500);
constexpr double SHARE_OF_READING = 0.9;
constexpr std::string_view FIRST_RUN_BUNDLE = "FirstRun";

const Folder& package() {
    return services().files->package;
}

// Turns a DataError into an empty result, so that an unreadable file ends as a missing one. Any
// other exception passes through.
std::optional<Bytes> readFrom(const Folder& folder, const std::string& path) {
    try {
        return folder.read(path);
    } catch (const DataError& error) {
        logInfo("Cannot read {}: {}", path, error.what());
        return {};
    }
}

// Gives a copy of the held reference, or null for an unknown name, so a caller can keep the object
// after the map has let it go.
template <class Map>
typename Map::mapped_type findIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : nullptr;
}

/// Readies a clip for a run and has `onEnd` called, once, when it next ends without looping.
void prepareRun(AnimationClip& clip, const ClipOptions& options, std::function<void()> onEnd) {
    // A rate of 0 keeps the one the clip already has.
    if (options.fps != 0)
        clip.setFps(options.fps);
    clip.loop = options.loop;
    // Each run listens on behalf of an object of its own, so that it can leave without the others.
    const auto listener = make<Object>();
    clip.on(Event::COMPLETE, listener.get(), [&clip, listener, onEnd = std::move(onEnd)] {
        // The flag is read at each end and not when the run starts: a loop switched off midway
        // ends the run at the next COMPLETE.
        if (clip.loop)
            return;
        // Leaving before the callback matters: the callback may start another run on this clip,
        // and that run's end must not reach this listener too.
        clip.off(listener.get());
        onEnd();
    });
}

/// The callback at a run's end, with a copy of its parameters.
std::function<void()> endOf(ParamsAction onComplete, const ClipOptions& options) {
    return [onComplete = std::move(onComplete), params = options.onCompleteParams] { onComplete(params); };
}

/// Whoever waits for a clip that does not exist goes on without it.
void skipRun(ParamsAction onComplete, const ClipOptions& options) {
    // A looping run has no end to report, so its callback is dropped here as well.
    if (!options.loop)
        runtime().post(Action::detached(endOf(std::move(onComplete), options)));
}

} // namespace

namespace {

// Splits a listed path into name and extension. "ui/map.v2.png?7" loses its folder, then its
// query, and is cut at the last dot into "map.v2" and "png". The name alone becomes the key in the
// maps, so files of one name in two folders share a key.
AssetRecord recordOf(std::string_view listedPath) {
    std::string_view file = listedPath;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so nothing is removed.
    file.remove_prefix(file.find_last_of("/\\") + 1);
    file = file.substr(0, file.find('?'));
    const auto dot = file.rfind('.');
    return {.name = std::string(file.substr(0, dot)),
            .extension = std::string(dot == std::string_view::npos ? "" : file.substr(dot + 1)),
            .path = AssetsManager::completePath(listedPath, AssetsManager::BASE_PATH, AssetsManager::GRAPHICS_REV)};
}

} // namespace

// A record does not carry the path as listed, so it is added here. loadNativeClip needs that form,
// since it completes the path itself.
AssetsManager::Asset::Asset(std::string_view listedPath) : Asset(recordOf(listedPath)) {
    this->listedPath = listedPath;
}

// Extensions are compared with their case. One that matches nothing leaves the kind at its initial
// value.
AssetsManager::Asset::Asset(const AssetRecord& record) : name(record.name), path(record.path) {
    const std::string& extension = record.extension;
    if (extension == "png" || extension == "atf" || extension == "jpg")
        kind = Kind::Picture;
    else if (extension == "xml")
        kind = Kind::Atlas;
    else if (extension == "zip")
        kind = Kind::Bundle;
    else if (extension == NATIVE_CLIP_EXTENSION)
        kind = Kind::NativeClip;
}

// Revision 0 adds no query: base "a/" and path "b.png" give "a/b.png", and with revision 3
// "a/b.png?rev=3".
std::string AssetsManager::completePath(std::string_view path, std::string_view basePath, int rev) {
    return rev == 0 ? fmt::format("{}{}", basePath, path) : fmt::format("{}{}?rev={}", basePath, path, rev);
}

std::vector<AssetRecord> AssetsManager::processAssetsPaths(const Paths& paths) {
    std::vector<AssetRecord> records;
    for (const std::string& path : paths)
        records.push_back(recordOf(path));
    return records;
}

// Files of kind Other count as present and so are never listed as missing. Order and duplicates
// are kept.
std::vector<AssetRecord> AssetsManager::getMissingAssets(const std::vector<AssetRecord>& records) const {
    std::vector<AssetRecord> missing;
    for (const AssetRecord& record : records) {
        if (!isPresent(Asset(record)))
            missing.push_back(record);
    }
    return missing;
}

// Joining here, before the members are destroyed, keeps the queue and its mutex alive for as long
// as the worker uses them. The wait lasts until the queue is drained, not just until the current
// job ends.
AssetsManager::Reader::~Reader() {
    if (_worker.joinable()) {
        _worker.request_stop();
        _worker.join();
    }
}

// The future is shared because an Asset is copied into the conversions and its result is read more
// than once.
std::shared_future<AssetsManager::Loaded> AssetsManager::Reader::add(std::function<Loaded()> job) {
    std::packaged_task<Loaded()> task(std::move(job));
    std::shared_future<Loaded> loaded = task.get_future().share();
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(task));
        // The thread starts with the first job. The check is made under the lock, so two callers
        // cannot both start one.
        if (!_worker.joinable())
            _worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    // Notified after the lock is released, so the woken worker does not at once block on it.
    _changed.notify_one();
    return loaded;
}

void AssetsManager::Reader::work(const std::stop_token& stop) {
    while (true) {
        std::packaged_task<Loaded()> job;
        {
            std::unique_lock lock(_mutex);
            // This wait returns whether there is a job, also after a stop was requested. The
            // worker therefore leaves only when the queue is empty, and jobs queued before the
            // stop still run.
            if (!_changed.wait(lock, stop, [this] { return !_jobs.empty(); }))
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Run without the lock, so that add() is not held up by a slow file. An exception ends up
        // in the job's future and is thrown again by get().
        job();
    }
}

void AssetsManager::setUp() {
    // Noted before the first frame, so that frame advances the skeletons only by the time since
    // set-up.
    _skeletonClockMillis = runtime().clock().millis();
    runtime().on(Event::ENTER_FRAME, this, [this] {
        const std::int64_t now = runtime().clock().millis();
        // exchange stores the new reading and gives back the old one: readings of 1000 and 1016
        // advance the clock by 0.016 seconds.
        _skeletonClock.advanceTime(static_cast<double>(now - std::exchange(_skeletonClockMillis, now)) / 1000);
    });
    if (hasStage())
        currentStage().on(Stage::TEXTURES_RESTORED, this, [this] { dispatch(AssetEvent::TEXTURES_RESTORED); });
}

void AssetsManager::onDispose() {
    // Goes first, and waits for the files still queued to be read.
    _reader.reset();
    _textures.clear();
    // The skeletons' atlases are removed by name, so this has to come before the names are
    // cleared.
    for (const auto& [name, atlas] : _atlases)
        _skeletons.removeAtlas(name);
    _atlases.clear();
    forgetFoundTextures();
    _bundles.clear();
    _photos.clear();
    _nativeClips.clear();
    // Whoever still waits is dropped without a call.
    _waiters.clear();
    _skeletonClock.clear();
    EventDispatcher::onDispose();
}

// Returns true only when this call started a new pass. False means either that all was present and
// the callbacks have already run, or that the rest is on its way through earlier loads and the
// callbacks come later. An empty list counts as all present.
bool AssetsManager::loadAssets(const Paths& paths, Action onComplete, Progress onProgress, bool isShownSoon) {
    Pass pass;
    bool isAllPresent = true;
    for (const auto& path : paths) {
        Asset asset(path);
        asset.isShownSoon = isShownSoon;
        if (isPresent(asset)) {
            if (isShownSoon)
                readyPresent(asset);
            continue;
        }
        isAllPresent = false;
        // Only earlier loads are searched, not the pass being built. A picture and an atlas
        // description of the same name can thus join one pass, which the pairing below relies on.
        if (!isPending(asset))
            pass.assets.push_back(std::move(asset));
    }
    if (isAllPresent) {
        onProgress(1);
        onComplete();
        return false;
    }
    // Every caller is called back, not only the last: a load that a later one overtook would otherwise leave its
    // caller, a screen change under the loading cover among them, waiting for good.
    _waiters.push_back({std::move(onComplete), std::move(onProgress)});
    // Nothing new to read: the loads already under way will call this waiter back.
    if (pass.assets.empty())
        return false;
    // Pairs a picture with the atlas description of its name. Given "hero.png" and "hero.xml", the
    // picture is marked as a sheet and gets no job of its own, while the atlas remembers its path
    // as a fallback. This must precede startReading, whose job copies sheetPath.
    for (Asset& picture : pass.assets) {
        const auto atlas = std::ranges::find_if(pass.assets, [&](const Asset& other) {
            return other.kind == Asset::Kind::Atlas && other.name == picture.name;
        });
        if (picture.kind == Asset::Kind::Picture && atlas != pass.assets.end()) {
            picture.isSheet = true;
            atlas->sheetPath = picture.path;
        }
    }
    for (Asset& asset : pass.assets) {
        // A clip of its own is fetched apart, and the load does not wait for it.
        if (asset.kind == Asset::Kind::NativeClip)
            loadNativeClip(asset.name, asset.listedPath);
        startReading(asset);
    }
    _passes.push_back(std::move(pass));
    // One timer serves all passes. If it is already running, this pass waits its turn behind the
    // earlier ones.
    if (!_readTimer.isRunning())
        _readTimer.startOnce(STEP_MILLIS, {this, &AssetsManager::advancePass});
    return true;
}

// A picture also counts as present when an atlas has its name, because an arriving atlas takes the
// place of the plain texture. Kind Other is present by definition, so it is neither loaded nor
// waited for.
bool AssetsManager::isPresent(const Asset& asset) const {
    switch (asset.kind) {
    case Asset::Kind::Picture:
        return _textures.contains(asset.name) || _atlases.contains(asset.name);
    case Asset::Kind::Atlas:
        return _atlases.contains(asset.name);
    case Asset::Kind::Bundle:
        return _bundles.contains(asset.name);
    case Asset::Kind::NativeClip:
        return hasNativeClip(asset.name);
    case Asset::Kind::Other:
        break;
    }
    return true;
}

// Hands the pixels of a held asset to the Preloader. A bundle must really be held, as at() throws
// otherwise; callers check or store it first.
void AssetsManager::readyPresent(const Asset& asset) const {
    Preloader& preloader = Preloader::shared();
    if (asset.kind == Asset::Kind::Other || asset.kind == Asset::Kind::NativeClip)
        return;
    if (asset.kind == Asset::Kind::Bundle) {
        preloader.add(_bundles.at(asset.name)->sheet());
    } else if (const auto atlas = findIn(_atlases, asset.name); atlas && !atlas->textures().empty()) {
        // The surface of the first texture stands for the whole atlas. An atlas without textures
        // falls through to the plain picture of that name.
        preloader.add(atlas->textures().begin()->second->surface());
    } else if (const auto texture = findIn(_textures, asset.name)) {
        preloader.add(texture->surface());
    }
}

bool AssetsManager::isPending(const Asset& asset) const {
    // By name alone, whatever the kind: the picture of an atlas whose description is still on its way is pending.
    // A file stays pending until its whole pass has ended, also once it has come: one that came in vain is looked for
    // again only by a list made after that, and a bundle read early waits there before it joins the conversions.
    const auto isSame = [&](const Asset& other) { return other.name == asset.name; };
    const auto isCarried = [&](const Pass& pass) { return std::ranges::any_of(pass.assets, isSame); };
    return std::ranges::any_of(_conversions, isSame) || std::ranges::any_of(_passes, isCarried);
}

// Takes up to FILES_PER_FRAME files of the front pass. There must be a pass: both places that
// start the timer make sure of that first.
void AssetsManager::advancePass() {
    Pass& pass = _passes.front();
    const bool isDrawn = Preloader::shared().isDrawing();
    // One deadline for the whole step: four slow files together wait 500 microseconds, not 500
    // each.
    const auto waitEnd = std::chrono::steady_clock::now() + READ_WAIT;
    for (int count = 0; count < FILES_PER_FRAME && pass.arrived < pass.assets.size(); ++count) {
        // An asset without a job, such as a sheet, has no valid future and is taken without
        // waiting.
        const auto& loaded = pass.assets[pass.arrived].loaded;
        if (isDrawn && loaded.valid() && loaded.wait_until(waitEnd) != std::future_status::ready)
            break; // Still being read: the next step takes it, in the same order.
        // The count is raised before read() runs, so isSheetOfPendingAtlas sees only what comes
        // after this file.
        read(pass.assets[pass.arrived++]);
    }
    // Worked out before the pass is popped, which ends the reference. With 4 of 8 files taken it
    // is 0.9 * 4 / 8 = 0.45; the last tenth is left for conversions and the Preloader. The size is
    // not 0, since loadAssets queues no empty pass.
    const double ratio = SHARE_OF_READING * pass.arrived / pass.assets.size();
    if (pass.arrived == pass.assets.size()) {
        shareAtlases(pass);
        // Bundles enter the conversions before their pass goes, so they stay pending throughout
        // and the load does not look finished in between.
        queueConversions(pass);
        _passes.pop_front();
    }
    // Started before the callbacks run, so that a loadAssets call made from one of them finds the
    // timer running.
    if (!_passes.empty())
        _readTimer.startOnce(STEP_MILLIS, {this, &AssetsManager::advancePass});

    // Goes through a copy, because a callback may call loadAssets and so add to the list. Each
    // waiter hears the ratio of the front pass, whichever pass holds its own files.
    for (const Waiter& waiter : std::vector(_waiters))
        runtime().guard([&] { waiter.onProgress(ratio); });
    completeIfIdle();
}

void AssetsManager::startReading(Asset& asset) {
    if (asset.kind == Asset::Kind::Other || asset.kind == Asset::Kind::NativeClip || asset.isSheet)
        return;
    if (!_reader)
        _reader = std::make_unique<Reader>();
    // The job holds copies only: it may run while the manager changes, and outlive a pass that was dropped.
    asset.loaded = _reader->add([folder = package(), kind = asset.kind, path = asset.path, sheet = asset.sheetPath] {
        Loaded loaded;
        // Leaves isFound false for a file that is not there. One that is there but cannot be read
        // has isFound set and a null result.
        if (!folder.exists(path))
            return loaded;
        loaded.isFound = true;
        if (kind == Asset::Kind::Bundle) {
            const auto archive = readFrom(folder, path);
            loaded.bundle = archive ? ClipBundle::read(*archive) : nullptr;
        } else if (kind == Asset::Kind::Picture) {
            loaded.texture = Texture::fromFile(folder.locate(path));
        } else {
            loaded.atlas = TextureAtlas::fromFile(folder.locate(path));
            // When the atlas cannot be made, its sheet is loaded as a plain picture, so that at
            // least the name still finds a texture.
            if (!loaded.atlas && !sheet.empty() && folder.exists(sheet))
                loaded.texture = Texture::fromFile(folder.locate(sheet));
        }
        return loaded;
    });
}

void AssetsManager::read(const Asset& asset) {
    // A sheet comes with its atlas. An asset listed twice is present by its second turn, so the
    // first result stays.
    if (asset.isSheet || isPresent(asset))
        return;
    // Blocks until the job is done. While a window draws, advancePass has already waited for it;
    // otherwise the waiting happens here.
    const Loaded& loaded = asset.loaded.get();
    if (!loaded.isFound) {
        logInfo("The package has no {}", asset.path);
    } else if (asset.kind == Asset::Kind::Bundle) {
        return; // Converted once its pass has ended.
    } else if (asset.kind == Asset::Kind::Picture) {
        // Remembered lookups are dropped with each change to the textures, since a name may now
        // lead to a different one.
        forgetFoundTextures();
        if (loaded.texture)
            _textures[asset.name] = loaded.texture;
    } else if (loaded.atlas) {
        forgetFoundTextures();
        _atlases[asset.name] = loaded.atlas;
        // Scales are kept by name prefix, so they also reach an atlas that arrives after they were
        // set. If several prefixes fit, the last in the map's order wins.
        for (const auto& [prefix, scale] : _drawnScales)
            if (asset.name.starts_with(prefix))
                loaded.atlas->setDrawnScale(scale);
        // The atlas replaces a plain picture of its name; isPresent goes on reporting that picture
        // as present.
        _textures.erase(asset.name);
    } else if (loaded.texture) {
        forgetFoundTextures();
        // The fallback sheet. The atlas itself still counts as missing, so a later list that names
        // it tries again.
        _textures[asset.name] = loaded.texture;
    }
    // A file that could not be read is not present and has nothing to ready. A picture whose atlas
    // is still to come is left to that atlas.
    if (asset.isShownSoon && asset.kind != Asset::Kind::Bundle && isPresent(asset) && !isSheetOfPendingAtlas(asset))
        readyPresent(asset);
}

bool AssetsManager::isSheetOfPendingAtlas(const Asset& asset) const {
    const auto isItsAtlas = [&](const Asset& other) {
        return other.kind == Asset::Kind::Atlas && other.name == asset.name;
    };
    const auto isAwaited = [&](const Pass& pass) {
        // Searches only what has not been taken yet: with arrived at 3 in a pass of 5, the assets
        // at 3 and 4.
        return std::ranges::any_of(std::span(pass.assets).subspan(pass.arrived), isItsAtlas);
    };
    return asset.kind == Asset::Kind::Picture && std::ranges::any_of(_passes, isAwaited);
}

void AssetsManager::shareAtlases(const Pass& pass) {
    for (const Asset& asset : pass.assets) {
        if (asset.kind != Asset::Kind::Atlas)
            continue;
        // Looked up by name and not taken from the job's result, so the skeletons share the very
        // atlas held here. One that failed to load is skipped.
        if (auto atlas = findIn(_atlases, asset.name))
            _skeletons.addAtlas(asset.name, std::move(atlas));
    }
}

void AssetsManager::queueConversions(const Pass& pass) {
    for (const Asset& asset : pass.assets) {
        const auto isSame = [&](const Asset& other) { return other.name == asset.name; };
        // The kind is tested first because other kinds may have no valid future. The last test
        // keeps a bundle listed twice from being converted twice.
        if (asset.kind != Asset::Kind::Bundle || !asset.loaded.get().isFound || isPresent(asset) ||
            std::ranges::any_of(_conversions, isSame))
            continue;
        _conversions.push_back(asset);
        if (!_conversionTimer.isRunning())
            _conversionTimer.startOnce(STEP_MILLIS, {this, &AssetsManager::convertNextBundle});
    }
}

void AssetsManager::convertNextBundle() {
    const Asset asset = std::move(_conversions.front());
    _conversions.pop_front();
    // Set before the event is sent, so listeners cannot hold up the next bundle.
    if (!_conversions.empty())
        _conversionTimer.startOnce(STEP_MILLIS, {this, &AssetsManager::convertNextBundle});

    // An unreadable bundle is null: no event is sent for it, yet the load still completes.
    if (auto bundle = asset.loaded.get().bundle) {
        // Stored before the event, so that a listener can create clips from it at once.
        _bundles[asset.name] = std::move(bundle);
        if (asset.isShownSoon)
            readyPresent(asset);
        runtime().guard([&] { dispatch(AssetEvent::COMPLETE, {.bundleConverted = asset.name}); });
    }
    completeIfIdle();
}

// The Preloader counts as a whole: pictures it was given for another reason also keep the waiters
// waiting.
bool AssetsManager::isLoading() const {
    return !_passes.empty() || !_conversions.empty() || Preloader::shared().isBusy();
}

void AssetsManager::completeIfIdle() {
    if (isLoading()) {
        // The pictures are readied on a thread of their own, which calls nobody back.
        if (!_waiters.empty() && !_readyTimer.isRunning())
            _readyTimer.startOnce(STEP_MILLIS, {this, &AssetsManager::completeIfIdle});
        return;
    }
    // The list is emptied first, so a callback that calls loadAssets joins a new list and is not
    // called in this round. Both calls share one guard: if onProgress throws, that waiter's
    // onComplete is skipped.
    for (const Waiter& waiter : std::exchange(_waiters, {})) {
        runtime().guard([&] {
            waiter.onProgress(1);
            waiter.onComplete();
        });
    }
}

// The kind follows from the extension, so an atlas goes only by the path of its description; the
// path of its picture leaves it in place. Objects still referenced elsewhere live on.
void AssetsManager::removeAssets(const Paths& paths) {
    forgetFoundTextures();
    for (const auto& path : paths) {
        const Asset asset(path);
        if (asset.kind == Asset::Kind::Picture) {
            _textures.erase(asset.name);
        } else if (asset.kind == Asset::Kind::Atlas) {
            _atlases.erase(asset.name);
            _skeletons.removeAtlas(asset.name);
        } else if (asset.kind == Asset::Kind::Bundle) {
            _bundles.erase(asset.name);
        }
    }
}

Ref<Texture> AssetsManager::findTexture(std::string_view name) const {
    // The memory of earlier lookups holds weak references, so it keeps no texture alive. An
    // expired entry falls through to a full search.
    if (const auto found = _foundTextures.find(name); found != _foundTextures.end())
        if (auto texture = found->second.lock())
            return texture;
    Ref<Texture> texture = findIn(_textures, name);
    // Plain textures win over atlases, and among atlases the first in the map's order wins. A
    // failed search is not remembered, so each one goes through all atlases.
    for (auto atlas = _atlases.begin(); !texture && atlas != _atlases.end(); ++atlas)
        texture = atlas->second->texture(name);
    if (texture)
        _foundTextures.insert_or_assign(std::string(name), texture);
    return texture;
}

// Reports a miss, which findTexture does not; loadPhoto can therefore ask quietly.
Ref<Texture> AssetsManager::getTexture(std::string_view name) const {
    auto texture = findTexture(name);
    if (!texture)
        runtime().noteMissing(Content::Texture, name);
    return texture;
}

std::vector<Ref<Texture>> AssetsManager::getTextures(std::string_view prefix) const {
    ByName<Texture> matches;
    const auto collect = [&](const ByName<Texture>& textures) {
        // Starts at the first name not below the prefix and stops at the first that lacks it,
        // which relies on the maps being sorted by name. insert keeps the first entry, so with
        // "run_01" and "run_02" in an atlas and a plain "run_02", the plain one is returned.
        for (auto it = textures.lower_bound(prefix); it != textures.end() && it->first.starts_with(prefix); ++it)
            matches.insert(*it);
    };
    collect(_textures);
    for (const auto& [name, atlas] : _atlases)
        collect(atlas->textures());
    const auto textures = std::views::values(matches);
    return {textures.begin(), textures.end()};
}

std::vector<std::string> AssetsManager::heldAssets() const {
    std::vector<std::string> held;
    const auto list = [&](std::string_view kind, const auto& byName) {
        for (const auto& name : std::views::keys(byName))
            held.push_back(fmt::format("{}:{}", kind, name));
    };
    list("atlas", _atlases);
    list("bundle", _bundles);
    list("picture", _textures);
    return held;
}

Ref<TextureAtlas> AssetsManager::getTextureAtlas(std::string_view name) const {
    return findIn(_atlases, name);
}

Ref<Download> AssetsManager::loadData(const std::string& path, DownloadDone onComplete, DownloadFailed onError,
                                      std::string_view format) {
    const auto download = make<Download>(path, std::string(format));
    // The single exit of all three branches. complete() and fail() decide whether a callback runs:
    // if either returns false, nobody is called.
    const auto end = [download, onComplete, onError](std::optional<Bytes> data, int status, std::string why) {
        if (data && download->complete(std::move(*data)))
            onComplete(download);
        else if (!data && download->fail(status, std::move(why)))
            onError(download->failure());
    };
    if (!Download::isFormat(format)) {
        const std::string why = fmt::format("\"{}\" is no format for a download", format);
        logError("Cannot download {}: {}", path, why);
        runtime().post({this, [=] { end(std::nullopt, 0, why); }});
    } else if (path.starts_with("http://") || path.starts_with("https://")) {
        const auto answer = [=](const HttpResponse& response) {
            if (response.isOk())
                end(response.body, response.status, {});
            else
                end(std::nullopt, response.status,
                    response.error.empty() ? fmt::format("the server answered {}", response.status) : response.error);
        };
        services().http->send({.url = path}, {this, answer});
    } else {
        // The file is read inside the posted action, not during this call.
        runtime().post({this, [=] { end(readFrom(package(), path), 0, "the package holds no such file"); }});
    }
    return download;
}

// Returns null when there is nothing to fetch. If the picture is already held, onComplete has run
// by then; for an empty path it does not run.
Ref<Download> AssetsManager::loadPhoto(const std::string& fullPath, Ptr<Image> frame,
                                       Callback<void(const Ref<Texture>&)> onComplete, DownloadFailed onError) {
    if (fullPath.empty())
        return nullptr;
    const auto show = [frame = Owner(frame), onComplete](const Ref<Texture>& texture) {
        // The frame may be gone by the time the picture arrives; onComplete is called all the
        // same.
        if (auto* image = static_cast<Image*>(frame.get())) {
            // The picture fills the frame's box: the frame keeps the width and height it had.
            const double width = image->width();
            const double height = image->height();
            image->setTexture(texture);
            image->setWidth(width);
            image->setHeight(height);
        }
        onComplete(texture);
    };
    if (const auto texture = findTexture(fullPath)) {
        // Only fetched pictures are moved up as recently used. A packaged texture of that name is
        // not in the list and must not enter it, or it could be dropped as old.
        if (std::ranges::find(_photos, fullPath) != _photos.end())
            keepPhoto(fullPath);
        show(texture);
        return nullptr;
    }
    const auto store = [this, fullPath, show](const Ref<Download>& download) {
        auto texture = Texture::fromBytes(download->data());
        if (!texture) {
            logWarning("A fetched picture cannot be read");
            return;
        }
        forgetFoundTextures();
        // If two downloads of one address overlap, the second takes the texture stored by the
        // first. The copy held here also counts as a use, so keepPhoto cannot drop the new picture
        // before it is shown.
        const Ref<Texture> kept = _textures.try_emplace(fullPath, std::move(texture)).first->second;
        keepPhoto(fullPath);
        show(kept);
    };
    return loadData(fullPath, {this, store}, std::move(onError), Download::BINARY);
}

void AssetsManager::keepPhoto(const std::string& address) {
    // Moves the address to the end, which keeps the list ordered from least to most recently used.
    std::erase(_photos, address);
    _photos.push_back(address);
    // A picture in view is held by its image as well as here; it stays, however old.
    const auto isUnseen = [this](const std::string& photo) {
        const auto found = _textures.find(photo);
        return found == _textures.end() || found->second.use_count() == 1;
    };
    // Goes from the oldest on and stops once the limit is met. With two too many and the oldest in
    // view, the second and third oldest go. If all are in view, the list stays above the limit.
    for (auto photo = _photos.begin(); _photos.size() > PHOTOS_KEPT && photo != _photos.end();) {
        if (isUnseen(*photo)) {
            forgetFoundTextures();
            _textures.erase(*photo);
            photo = _photos.erase(photo);
        } else {
            ++photo;
        }
    }
}

void AssetsManager::loadNativeClip(const std::string& name, const std::string& path,
                                   Callback<void(const Ref<AnimationClip>&)> onComplete, DownloadFailed onError) {
    const int download = ++_nativeDownloads;
    // Replaces any earlier entry at once, so getNativeClip gives null under this name until the
    // new file has come.
    _nativeClips[name] = {.download = download};
    const auto arrive = [this, name, download, onComplete, onError](const Ref<Download>& file) {
        const auto bundle = ClipBundle::read(file->data());
        auto clip = bundle ? bundle->createClip(name) : nullptr;
        if (!clip) {
            logWarning("The file of the clip \"{}\" holds no such clip", name);
            onError({.path = file->path(), .message = fmt::format("the file holds no clip \"{}\"", name)});
            return;
        }
        // A later download under the same name has replaced this one.
        const auto found = _nativeClips.find(name);
        // If downloads 1 and 2 share a name and 2 arrives first, 1 then finds the number 2 and is
        // dropped, without a callback.
        if (found == _nativeClips.end() || found->second.download != download)
            return;
        found->second.clip = clip;
        if (onComplete) {
            clip->stop();
            onComplete(clip);
        }
    };
    loadData(completePath(path, BASE_PATH, GRAPHICS_REV), {this, arrive}, std::move(onError), Download::BINARY);
}

// Null stands both for an unknown name and for a clip still on its way.
Ref<AnimationClip> AssetsManager::getNativeClip(std::string_view name) const {
    const auto found = _nativeClips.find(name);
    return found != _nativeClips.end() ? found->second.clip : nullptr;
}

Ref<Texture> AssetsManager::rasterize(const std::string& name, Ptr<DisplayObject> object, bool transparent,
                                      [[maybe_unused]] bool smoothing, const std::optional<Matrix>& matrix) {
    if (!object || name.empty())
        return nullptr;
    // A name already held is returned as it is; the object is not drawn again, even if it has
    // changed.
    if (const auto kept = findIn(_textures, name))
        return kept;
    Ref<Texture> texture;
    if (const auto* image = dynamic_cast<const Image*>(object.get()); image && image->texture()) {
        // An image lends its own texture, so neither the matrix nor the backdrop applies to it.
        texture = image->texture();
    } else {
        const Rectangle bounds = object->bounds();
        // The texture starts at the object's origin and must reach its far edge: x = 10 and width
        // = 50 need 60. With x = -10 it is 40, and what lies left of the origin is cut off.
        const double width = bounds.width + bounds.x;
        const double height = bounds.height + bounds.y;
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(width > 0 && height > 0 && std::isfinite(width + height))) {
            logWarning("Nothing of \"{}\" can be drawn into a texture", name);
            return nullptr;
        }
        // Textures are drawn smoothed whenever they are scaled, so the setting asks for nothing more.
        const auto drawn = std::make_shared<RenderTexture>(width, height);
        // The black backdrop has to be drawn first, to lie behind the object.
        if (!transparent)
            drawn->draw(make<Quad>(width, height, 0x000000));
        drawn->draw(object, matrix.value_or(Matrix()));
        texture = drawn;
    }
    forgetFoundTextures();
    return _textures.emplace(name, std::move(texture)).first->second;
}

Ref<Texture> AssetsManager::getAnimationClipTexture(std::string_view textureName, std::string_view clipName,
                                                    std::string_view bundle) const {
    // An empty bundle name means that the bundle is named like the clip.
    const auto found = findIn(_bundles, bundle.empty() ? clipName : bundle);
    return found ? found->getClipTexture(clipName, textureName) : nullptr;
}

Ref<Armature> AssetsManager::createArmature(std::string_view name, std::string_view atlasName) {
    auto armature = _skeletons.buildArmature(name, atlasName);
    // The clock moves the armature on with each frame, until disposeArmature takes it off again.
    _skeletonClock.add(armature);
    return armature;
}

void AssetsManager::disposeArmature(const Ref<Armature>& armature) {
    if (!armature)
        return;
    // Off the clock before it is disposed of, so that no later frame advances it.
    _skeletonClock.remove(armature.get());
    armature->dispose();
}

// The pointer is borrowed: it holds only while _bundles keeps the bundle, so callers use it at
// once and do not store it.
const ClipBundle* AssetsManager::findBundle(std::string_view animation, std::string_view bundle) const {
    const auto found = findIn(_bundles, bundle.empty() ? animation : bundle);
    return found && found->hasClip(animation) ? found.get() : nullptr;
}

Ref<AnimationClip> AssetsManager::createAnimationClip(std::string_view animation, std::string_view bundle,
                                                      bool firstRun) const {
    // Overrides any bundle the caller named.
    if (firstRun)
        bundle = FIRST_RUN_BUNDLE;
    if (const ClipBundle* found = findBundle(animation, bundle))
        return found->createClip(animation);
    runtime().noteMissing(Content::Clip, fmt::format("{}/{}", bundle.empty() ? animation : bundle, animation));
    return nullptr;
}

// Only asks: an absent clip is logged but not noted as missing, unlike in createAnimationClip.
bool AssetsManager::hasAnimationClip(std::string_view animation, std::string_view bundle) const {
    const bool isThere = findBundle(animation, bundle) != nullptr;
    logDebug("Animation {} of {}: {}", animation, bundle.empty() ? animation : bundle, isThere ? "there" : "absent");
    return isThere;
}

void AssetsManager::playAnimationClipSequence(Ptr<AnimationClip> clip, std::string_view sequence,
                                              ParamsAction onComplete, ClipOptions options) {
    if (!clip) {
        skipRun(std::move(onComplete), options);
        return;
    }
    // Listens before the clip starts, so that an end reported during the start is not missed.
    prepareRun(*clip, options, endOf(std::move(onComplete), options));
    if (sequence.empty())
        clip->play();
    else
        clip->setSequence(sequence);
}

void AssetsManager::addAnimationClip(const Ref<AnimationClip>& clip, Ptr<Sprite> container, Point position,
                                     ParamsAction onComplete, ClipOptions options) {
    if (!clip || !container) {
        skipRun(std::move(onComplete), options);
        return;
    }
    // Holds a plain pointer, since a counted one in the clip's own listener would keep the clip
    // alive. The clip is disposed of before the caller's callback runs.
    prepareRun(*clip, options, [clip = clip.get(), end = endOf(std::move(onComplete), options)] {
        clip->dispose();
        end();
    });
    clip->gotoAndPlay(options.startFrom);
    clip->setPosition(position);
    container->addChild(clip);
}

} // namespace lumbrook
