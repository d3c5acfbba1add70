#pragma once

#include "core/utils/ParamsAction.h"
#include "platform/clips/SkeletonLibrary.h"
#include "platform/data/Bytes.h"
#include "platform/display/Geometry.h"
#include "platform/net/Download.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/tween/Timer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace lumbrook {

class AnimationClip;
class Armature;
class ClipBundle;
class DisplayObject;
class Image;
class Sprite;
class Texture;
class TextureAtlas;

/// How a clip is played.
struct ClipOptions {
    ParamsAction::Params onCompleteParams; // What the callback at the end is given.
    double fps = 0;                        // 0 leaves the clip's own rate.
    int startFrom = 1;                     // For addAnimationClip().
    bool loop = false;                     // A looping clip never calls back.
};

/// A file of an asset list: its name (the file's, without folder, query and extension), its extension and its whole
/// address.
struct AssetRecord {
    std::string name;
    std::string extension;
    std::string path;

    bool operator==(const AssetRecord&) const = default;
};

/// The one store of textures, atlases and animation bundles, which it loads from the package and hands out by name.
/// An asset is named after its file, without folder, query and extension. It sends AssetEvent::COMPLETE.
class AssetsManager : public EventDispatcher {
public:
    using Paths = std::vector<std::string>;
    using Progress = Callback<void(double ratio)>;
    using DownloadDone = Callback<void(const Ref<Download>&)>;
    using DownloadFailed = Callback<void(const DownloadFailure&)>;

    static inline std::string BASE_PATH = ".";
    static inline int GRAPHICS_REV = 0;
    static inline int DATA_REV = 0;
    static inline int EXPERIMENT_DATA_REV = 0;
    /// Fetched pictures kept while nothing shows them, as many as a few pages of friends.
    static constexpr std::size_t PHOTOS_KEPT = 48;
    /// The extension of a clip in a file of its own, which loadAssets() hands to loadNativeClip().
    static constexpr std::string_view NATIVE_CLIP_EXTENSION = "clip";

    /// The base and the path, with "?rev=" behind them unless the revision is 0.
    static std::string completePath(std::string_view path, std::string_view basePath, int rev = 0);
    /// One record for each path, in order, its address completed with BASE_PATH and GRAPHICS_REV.
    static std::vector<AssetRecord> processAssetsPaths(const Paths& paths);
    /// The records whose assets are not present, in order. A kind that is never loaded is never missing.
    std::vector<AssetRecord> getMissingAssets(const std::vector<AssetRecord>& records) const;
    /// The store whose events tell of converted bundles and restored textures: this manager itself.
    AssetsManager& platformAssetsManager() { return *this; }

    /// Loads what is neither present nor on its way, and says whether there was any. With everything present it
    /// completes at once; otherwise once, when no load is left running. A file that cannot be read stays absent.
    /// `isShownSoon` has the pictures readied for drawing meanwhile (see Preloader), so that the first frame that shows
    /// them does not pay for them; pictures that are loaded and not drawn stay encoded, which costs far less memory.
    bool loadAssets(const Paths& paths, Action onComplete = {}, Progress onProgress = {}, bool isShownSoon = false);
    void removeAssets(const Paths& paths);
    /// Atlases whose names begin with `prefix` are drawn at `scale` of their size (see TextureAtlas::setDrawnScale),
    /// from those loaded next on.
    void setDrawnScale(std::string prefix, double scale) { _drawnScales[std::move(prefix)] = scale; }
    /// Pictures count until the Preloader has readied them, while a window draws.
    bool isLoading() const;

    /// Null, and recorded as missing, when no loaded picture or atlas has that name.
    Ref<Texture> getTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const { return findTexture(name) != nullptr; }
    /// Sorted by name.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix) const;
    Ref<TextureAtlas> getTextureAtlas(std::string_view name) const;

    /// Fetches an http(s) address, or else a file of the package, as it stands: no base or revision is added. The
    /// download is given back at once; one of the callbacks runs, once, in a later frame. A format other than
    /// Download::TEXT and Download::BINARY fails the download.
    Ref<Download> loadData(const std::string& path, DownloadDone onComplete, DownloadFailed onError = {},
                           std::string_view format = Download::TEXT);
    /// Puts the texture of that name, or else the picture at that address, into `frame`, which keeps its size, and
    /// gives the download, or null when nothing is fetched (an empty path, or a texture of that name at hand).
    /// Fetched pictures are kept under their address: all that are in view, and the latest PHOTOS_KEPT besides, for a
    /// store that kept every picture ever fetched would grow with each page of friends until the phone ran out of
    /// memory. A failed download goes to `onError`; a picture that cannot be read is only logged.
    Ref<Download> loadPhoto(const std::string& fullPath, Ptr<Image> frame = {},
                            Callback<void(const Ref<Texture>&)> onComplete = {}, DownloadFailed onError = {});

    /// Fetches a clip kept in a file of its own, outside the bundles: an animation archive holding the clip named
    /// `name`, at `path` completed with BASE_PATH and GRAPHICS_REV. From the call on, hasNativeClip() holds, and
    /// getNativeClip() gives the clip once it has arrived (null before). On arrival a given `onComplete` receives the
    /// clip stopped; a file that cannot be read or holds no such clip goes to `onError` and leaves the clip null.
    void loadNativeClip(const std::string& name, const std::string& path,
                        Callback<void(const Ref<AnimationClip>&)> onComplete = {}, DownloadFailed onError = {});
    Ref<AnimationClip> getNativeClip(std::string_view name) const;
    bool hasNativeClip(std::string_view name) const { return _nativeClips.contains(name); }

    /// Draws an object into a texture kept under `name`, or gives the one kept there already. An image gives its own
    /// texture. Otherwise the texture reaches from the object's origin to the far edges of its bounds, `transparent`
    /// or on black, with `matrix` after the object's own transform. Null without an object or a name.
    Ref<Texture> rasterize(const std::string& name, Ptr<DisplayObject> object, bool transparent = true,
                           bool smoothing = true, const std::optional<Matrix>& matrix = {});

    /// A new clip; null, and recorded as missing, when it is not loaded. The bundle defaults to the one named like the
    /// animation, and `firstRun` replaces it with "FirstRun".
    Ref<AnimationClip> createAnimationClip(std::string_view animation, std::string_view bundle = {},
                                           bool firstRun = false) const;
    bool hasAnimationClip(std::string_view animation, std::string_view bundle = {}) const;
    /// Plays a sequence, or without one plays on. For a null clip `onComplete` runs in the next frame.
    static void playAnimationClipSequence(Ptr<AnimationClip> clip, std::string_view sequence,
                                          ParamsAction onComplete = {}, ClipOptions options = {});
    /// Plays a clip on top of a container and disposes of it at its end. A null clip is treated as above.
    static void addAnimationClip(const Ref<AnimationClip>& clip, Ptr<Sprite> container, Point position,
                                 ParamsAction onComplete = {}, ClipOptions options = {});

    /// The texture that a part of the animation shows by that name. The bundle defaults to the one named like the
    /// animation. Null when the bundle, the animation or the texture is missing.
    Ref<Texture> getAnimationClipTexture(std::string_view textureName, std::string_view clipName,
                                         std::string_view bundle = {}) const;

    /// Registers the skeleton records of the game data that are not registered yet (see SkeletonLibrary).
    void registerSkeletonAnimations(const Value& animations) { _skeletons.registerRecords(animations); }
    /// A new armature of that name with the images of a loaded atlas, running on the skeleton clock; the caller
    /// places it. Null, and nothing runs, when it cannot be built: no registered skeleton defines it, no atlas of that
    /// name is loaded, or the atlas lacks one of its images.
    Ref<Armature> createArmature(std::string_view name, std::string_view atlasName);
    /// Takes an armature off the skeleton clock and disposes of it. Null does nothing.
    void disposeArmature(const Ref<Armature>& armature);
    bool hasArmature(std::string_view name) const { return _skeletons.hasArmature(name); }
    /// The clock that the armatures run on: advanced by the real time of every frame since the manager was made.
    const SkeletonClock& skeletonClock() const { return _skeletonClock; }

    /// What is held now, as "picture:back1", "atlas:game" and "bundle:Bubbles", sorted by kind and then by name.
    std::vector<std::string> heldAssets() const;

protected:
    /// Passes the stage's Stage::TEXTURES_RESTORED on as AssetEvent::TEXTURES_RESTORED.
    void setUp() override;
    void onDispose() override;

private:
    template <class T>
    using ByName = std::map<std::string, Ref<T>, std::less<>>;

    /// What a file became: the one of them that its kind makes, or none.
    struct Loaded {
        bool isFound = false;
        Ref<Texture> texture;
        Ref<TextureAtlas> atlas;
        Ref<ClipBundle> bundle;
    };
    struct Asset {
        enum class Kind { Picture, Atlas, Bundle, NativeClip, Other };

        explicit Asset(std::string_view listedPath);
        explicit Asset(const AssetRecord& record);

        std::string name;
        Kind kind = Kind::Other;
        std::string path;
        std::string listedPath; // As the list gave it, without base and revision.
        bool isShownSoon = false;
        /// A picture listed beside its atlas is not read: the atlas reads it as its sheet. The atlas keeps the
        /// picture's path, to fall back on when its description is unreadable.
        bool isSheet = false;
        std::string sheetPath;
        /// Read and unpacked on the reading thread from the moment the asset is queued.
        std::shared_future<Loaded> loaded;
    };
    /// One thread that reads files and unpacks them, in the order they were handed over, so that a frame only takes
    /// what is ready (or waits for the rest) and does not pay for the disk and the unpacking.
    class Reader {
    public:
        ~Reader();
        std::shared_future<Loaded> add(std::function<Loaded()> job);

    private:
        void work(const std::stop_token& stop);

        std::mutex _mutex;
        std::condition_variable_any _changed;
        std::deque<std::packaged_task<Loaded()>> _jobs;
        std::jthread _worker;
    };
    /// The files that one call of loadAssets() found missing.
    struct Pass {
        std::vector<Asset> assets;
        std::size_t arrived = 0;
    };
    struct Waiter {
        Action onComplete;
        Progress onProgress;
    };

    bool isPresent(const Asset& asset) const;
    /// Has the pictures of a present asset readied, unless they have been drawn already.
    void readyPresent(const Asset& asset) const;
    /// A picture listed beside its atlas is replaced by the atlas's own sheet, so it is not worth readying.
    bool isSheetOfPendingAtlas(const Asset& asset) const;
    bool isPending(const Asset& asset) const;
    void advancePass();
    void startReading(Asset& asset);
    void read(const Asset& asset);
    /// Gives the skeletons the atlases of a pass that has ended, those that have been read.
    void shareAtlases(const Pass& pass);
    /// Hands the bundles of a pass that has ended to the conversions, in the pass's order.
    void queueConversions(const Pass& pass);
    void convertNextBundle();
    void completeIfIdle();
    Ref<Texture> findTexture(std::string_view name) const;
    /// To be called at every change to _textures or _atlases.
    void forgetFoundTextures() { _foundTextures.clear(); }
    /// Remembers that a fetched picture was used last, and lets go of the oldest unseen ones beyond PHOTOS_KEPT.
    void keepPhoto(const std::string& address);
    const ClipBundle* findBundle(std::string_view animation, std::string_view bundle) const;

    ByName<Texture> _textures;
    ByName<TextureAtlas> _atlases;
    /// Each texture that findTexture() has found by name since _textures and _atlases last changed, so that the
    /// next search for it is one look-up rather than one in every atlas. Not held from here, so that a photo that no
    /// image shows is still seen as unseen.
    mutable std::map<std::string, Weak<Texture>, std::less<>> _foundTextures;
    ByName<ClipBundle> _bundles;
    /// The clips of loadNativeClip() by name: each download, and the clip once it has arrived.
    struct NativeClip {
        int download = 0;
        Ref<AnimationClip> clip;
    };
    std::map<std::string, NativeClip, std::less<>> _nativeClips;
    int _nativeDownloads = 0;
    std::int64_t _skeletonClockMillis = 0; // When the skeleton clock was last advanced.
    SkeletonLibrary _skeletons;
    SkeletonClock _skeletonClock;
    std::map<std::string, double, std::less<>> _drawnScales; // By the beginning of the atlases' names.
    std::deque<std::string> _photos; // The fetched pictures' addresses, the least recently used first.
    std::deque<Pass> _passes;
    std::deque<Asset> _conversions;
    // Every caller of a load still running is called back, not the latest alone: a screen change whose load another
    // one overtook (the map's creatures, the camp's pictures) would wait under the loading cover for ever.
    std::vector<Waiter> _waiters;
    Timer _readTimer;
    Timer _conversionTimer;
    Timer _readyTimer;
    std::unique_ptr<Reader> _reader;
};

} // namespace lumbrook
