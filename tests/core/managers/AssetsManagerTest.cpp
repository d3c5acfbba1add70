/*
 * Drives an AssetsManager through loading, finding and removing textures, atlases, clips, photos
 * and armatures, with files put into a test package and web answers given by hand. A load is asked
 * for first, and frames stepped on the runtime then read its files, convert its bundles and call
 * back. Most tests therefore follow the same order: add files, load, step, check. Bundle events
 * and callbacks write into one shared log, so a single comparison shows both what happened and in
 * which order.
 */
#include "core/events/AssetEvent.h"
#include "platform/clips/AnimationClip.h"
#include "platform/clips/Armature.h"
#include "platform/clips/ClipData.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/render/Preloader.h"
#include "platform/display/render/Surface.h"
#include "platform/runtime/Log.h"
#include "support/ViewTest.h"

#include <span>
#include <thread>

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// More frames than the small loads here need. A step takes in four files, so the longest list, six
// files, is read after two steps and the rest are left for converting and calling back.
constexpr int AMPLE_FRAMES = 10;

class AssetsManagerTest : public ViewTest {
protected:
    // Each converted bundle puts its name into the log. That is why names such as "lever" stand
    // among the notes of the callbacks in the expected lists.
    AssetsManagerTest() {
        assets->on(AssetEvent::COMPLETE, root.get(),
                   [this](const AssetEvent& event) { log.push_back(event.bundleConverted); });
    }

    /// A bundle with one empty clip, "lever".
    static std::string addBundle(const std::string& name) {
        // The sequence "pull" runs from frame 2 to frame 4 of six, at 60 frames a second, so a run
        // of it fits well within AMPLE_FRAMES.
        const char* clips = R"([{"name": "lever", "fps": 60, "frames": 6, "sequences": [["pull", 2, 4]]}])";
        addToPackage(
            name + ".zip",
            zip::write({{"clips.json", clips}, {"atlas.png", whitePng(1, 1)}, {"atlas.xml", "<TextureAtlas/>"}}));
        return "/" + name + ".zip";
    }

    /// Steps frames until what the reading or decoding threads do has happened, however long a busy machine takes;
    /// false if it has not after some seconds.
    static bool stepUntilDone(const std::function<bool()>& isDone) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // sleep gives the other threads time to work; 10000 rounds of a millisecond make the limit
        // at least ten seconds.
        for (int wait = 0; wait < 10000; ++wait) {
            if (isDone())
                return true;
            runtime().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // The line is captured by value because the callback usually runs frames later, when the
    // argument is gone. Root is the callback's owner, and a callback is dropped once its owner is
    // disposed.
    Action note(std::string line) {
        return {root, [this, line] { log.push_back(line); }};
    }
    AssetsManager::DownloadFailed failed(std::string line) {
        return {root, [this, line](const DownloadFailure&) { log.push_back(line); }};
    }

    // Written by the bundle listener and by the callbacks from note and failed, in the order in
    // which they run.
    std::vector<std::string> log;
};

TEST_F(AssetsManagerTest, LoadsAndUnloadsByKind) {
    // Without a revision the path gets no query at all, while a negative one is written out like
    // any other.
    EXPECT_EQ(AssetsManager::completePath("/a.png", "."), "./a.png");
    EXPECT_EQ(AssetsManager::completePath("/a.png", ".", -2), "./a.png?rev=-2");
    AssetsManager::GRAPHICS_REV = 12;
    addToPackage("backs/page1.old.jpg", whitePng(4, 2));
    auto paths = addAtlas("common", {"page2", "page0", "other"});
    paths.insert(paths.end(), {"/backs/page1.old.jpg", addBundle("lever"), "/music.mp3"});

    std::vector<double> progress;
    EXPECT_TRUE(assets->loadAssets(paths, note("done"), {root, [&](double ratio) { progress.push_back(ratio); }}));
    runtime().step(AMPLE_FRAMES);
    // Reading counts for nine tenths of the progress and converting for the last tenth. The
    // atlas's two files, the picture and the bundle come in one step, hence 0.9 at once. The music
    // is not counted: a fifth file would have made the first report 4/5 of 0.9, or 0.72.
    EXPECT_THAT(progress, ElementsAre(0.9, 1));
    // Textures from the atlas and the picture of its own come back in one list sorted by name,
    // whatever order they were added in. Only the last extension is cut from a file name, so
    // "page1.old.jpg" is found as "page1.old".
    EXPECT_THAT(assets->getTextures("page"),
                ElementsAre(assets->getTexture("page0"), assets->getTexture("page1.old"), assets->getTexture("page2")));
    // Everything in the list is held by now, so the load has nothing to fetch: it returns false
    // and calls back before it returns, without a frame.
    EXPECT_FALSE(assets->loadAssets(paths, note("at once")));
    EXPECT_THAT(log, ElementsAre("lever", "done", "at once"));

    // An atlas hangs on its description, not on its picture, so removing the picture's path alone
    // leaves its textures to be found.
    assets->removeAssets({"/common.atf"});
    EXPECT_TRUE(assets->hasTexture("other"));
    assets->removeAssets(paths);
    EXPECT_FALSE(assets->hasTexture("other") || assets->hasTexture("page1.old") || assets->hasAnimationClip("lever"));
    // Asking with the has methods leaves no trace, whereas getTexture records the name it could
    // not find. The list must therefore be checked as empty before the next line asks.
    EXPECT_THAT(runtime().missing(), IsEmpty());
    EXPECT_EQ(assets->getTexture("other"), nullptr);
    EXPECT_THAT(runtime().missing().at(Content::Texture), ElementsAre("other"));
}

TEST_F(AssetsManagerTest, ATextureFoundOnceIsFoundAfreshWhenWhatHoldsItChanges) {
    const auto atlas = addAtlas("common", {"shared", "kept"});
    ASSERT_TRUE(assets->loadAssets(atlas));
    runtime().step(AMPLE_FRAMES);
    // Both names are looked up while the atlas holds them, so that any answer remembered from here
    // would be out of date further down, once a picture covers "shared" and the atlas has gone.
    const Ref<Texture> inAtlas = assets->getTexture("shared");
    ASSERT_TRUE(inAtlas && assets->getTexture("kept"));

    addToPackage("shared.png", whitePng(4, 2));
    ASSERT_TRUE(assets->loadAssets({"/shared.png"}));
    runtime().step(AMPLE_FRAMES);
    const Ref<Texture> picture = assets->getTexture("shared");
    EXPECT_NE(picture, inAtlas) << "a picture of its own comes before an atlas";
    assets->removeAssets({"/shared.png"});
    // Removing the picture uncovers the atlas's texture of the same name, the very one found
    // before, with no new load.
    EXPECT_EQ(assets->getTexture("shared"), inAtlas);
    assets->removeAssets(atlas);
    EXPECT_EQ(assets->getTexture("kept"), nullptr);
}

TEST_F(AssetsManagerTest, PathsBecomeRecordsAndOnlyLoadableKindsGoMissing) {
    AssetsManager::GRAPHICS_REV = 12;
    addToPackage("backs/back3.jpg", whitePng(4, 2));
    assets->loadAssets({"/backs/back3.jpg"});
    runtime().step(AMPLE_FRAMES);
    const std::vector<AssetRecord> records = AssetsManager::processAssetsPaths(
        {"/anims/Level.zip?v=1", "/backs/back3.jpg", "/music.mp3", "/a\\two.dots.png", "/plain", "/q.png?in=a/b.jpg"});
    // A record holds name, kind and completed path. A backslash separates folders as a slash does,
    // and the revision is appended with a question mark even where the path has a query already,
    // as in "?v=1?rev=12".
    EXPECT_THAT(records, ElementsAre(AssetRecord{"Level", "zip", "./anims/Level.zip?v=1?rev=12"},
                                     AssetRecord{"back3", "jpg", "./backs/back3.jpg?rev=12"},
                                     AssetRecord{"music", "mp3", "./music.mp3?rev=12"},
                                     AssetRecord{"two.dots", "png", "./a\\two.dots.png?rev=12"},
                                     AssetRecord{"plain", "", "./plain?rev=12"},
                                     // The last segment of the whole path, and then its query dropped.
                                     AssetRecord{"b", "jpg", "./q.png?in=a/b.jpg?rev=12"}));
    // Left out are back3, which is loaded, and the music and the file without an extension, whose
    // kinds this manager does not load.
    EXPECT_THAT(assets->getMissingAssets(records), ElementsAre(records[0], records[3], records[5]));
    EXPECT_EQ(&assets->platformAssetsManager(), assets.get());
}

TEST_F(AssetsManagerTest, RasterizingKeepsTheDrawingUnderItsName) {
    const auto picture = make<Image>(Texture::fromColor(8, 8));
    EXPECT_EQ(assets->rasterize("avatar", picture), picture->texture()) << "an image gives its own texture";
    const auto drawing = make<Sprite>();
    drawing->add<Quad>(30, 40)->setPosition({10, 20});
    EXPECT_EQ(assets->rasterize("avatar", drawing), picture->texture()) << "the name holds one already";
    const Ref<Texture> drawn = assets->rasterize("drawing", drawing, false);
    ASSERT_TRUE(drawn);
    // The texture reaches from the drawing's origin to its far corner, not just around the quad:
    // 10 + 30 = 40 wide and 20 + 40 = 60 high. Content that does not start at the origin so keeps
    // its offset.
    EXPECT_EQ((Point{drawn->width(), drawn->height()}), (Point{40, 60}));
    EXPECT_EQ(assets->getTexture("drawing"), drawn);
    // Without a name, a drawing or any extent there is nothing to store, and the answer is null.
    EXPECT_EQ(assets->rasterize("", drawing), nullptr);
    EXPECT_EQ(assets->rasterize("nothing", nullptr), nullptr);
    EXPECT_EQ(assets->rasterize("empty", make<Sprite>()), nullptr);
}

TEST_F(AssetsManagerTest, AClipsTextureIsFoundByItsName) {
    const char* clips = R"([{"name": "chest", "fps": 60, "frames": 1, "parts": [[-1, "lid", 0, 0]]}])";
    // The pose goes into the archive as the bytes of a ClipPose in memory, so the test data
    // follows the struct when its layout changes.
    const ClipPose pose;
    addToPackage("Level.zip", zip::write({{"clips.json", clips},
                                          {"poses.bin", Bytes(reinterpret_cast<const char*>(&pose), sizeof(pose))},
                                          {"atlas.png", whitePng(4, 4)},
                                          {"atlas.xml", R"(<TextureAtlas><SubTexture name="lid" x="0" y="0" width="2" )"
                                                        R"(height="3"/></TextureAtlas>)"}}));
    assets->loadAssets({"/Level.zip"});
    runtime().step(AMPLE_FRAMES);
    const Ref<Texture> lid = assets->getAnimationClipTexture("lid", "chest", "Level");
    ASSERT_TRUE(lid);
    // The sheet is 4 pixels high and the lid 3, so this tells the clip's own region from the whole
    // sheet.
    EXPECT_EQ(lid->height(), 3);
    EXPECT_EQ(assets->getAnimationClipTexture("lid", "chest"), nullptr) << "no bundle is named like the clip";
    EXPECT_EQ(assets->getAnimationClipTexture("hinge", "chest", "Level"), nullptr);
    EXPECT_EQ(assets->getAnimationClipTexture("lid", "key", "Level"), nullptr);
    EXPECT_EQ(assets->createArmature("loadingAnim", "common"), nullptr);
}

TEST_F(AssetsManagerTest, OverlappingLoadsEachCompleteOnceUnlessTheirOwnerIsGone) {
    const auto gone = make<Object>();
    // The first load and the ones after it overlap, so they share a pass: "first" comes after
    // bundle "c", which a later call asked for. The second call returns false, as a.zip is already
    // on its way, yet its callback waits for the pass. The empty list calls back at once and so
    // leads the log.
    assets->loadAssets({addBundle("a"), addBundle("b")}, note("first"));
    EXPECT_FALSE(assets->loadAssets({"/a.zip"}, note("pending")));
    assets->loadAssets({}, note("empty"));
    assets->loadAssets({addBundle("c")}, {gone, [] { FAIL(); }});
    // Disposing the owner before any frame runs drops its callback but not its load: "c" is still
    // converted and logged.
    gone->dispose();
    runtime().step(AMPLE_FRAMES);
    assets->loadAssets({addBundle("d")}, note("later"));
    runtime().step(AMPLE_FRAMES);
    EXPECT_THAT(log, ElementsAre("empty", "a", "b", "c", "first", "pending", "d", "later"));
}

TEST_F(AssetsManagerTest, AnAssetIsNotFetchedAgainWhileOneOfItsNameIsPendingWhateverItsKind) {
    std::vector<std::string> paths{"/late.png", "/p1.png", "/p2.png"};
    // The first path is skipped, so "late.png" is asked for while the package lacks it. It heads
    // the list to be among the four files of the first step.
    for (const auto& path : std::span(paths).subspan(1))
        addToPackage(path.substr(1), whitePng(1, 1));
    const auto sheet = addAtlas("sheet", {"leaf"});
    paths.insert(paths.end(), sheet.begin(), sheet.end());
    ASSERT_TRUE(assets->loadAssets(paths, note("first")));
    // Four files a step: "late" has come in vain and the atlas's picture has come, its description not yet.
    runtime().step();
    addToPackage("late.png", whitePng(1, 1));
    auto again = sheet;
    again.push_back("/late.png");
    EXPECT_FALSE(assets->loadAssets(again, note("second"))) << "each still belongs to the first pass";
    runtime().step(AMPLE_FRAMES);
    // The second load fetched nothing of its own, but its callback still waits for the first pass
    // and follows it.
    EXPECT_THAT(log, ElementsAre("first", "second"));
    EXPECT_TRUE(assets->getTexture("leaf"));
    EXPECT_FALSE(assets->hasTexture("late")) << "looked for once, before it was there";
}

TEST_F(AssetsManagerTest, ABundleIsConvertedOnlyOnceEveryFileOfItsPassHasArrived) {
    std::vector<std::string> paths{addBundle("early")};
    for (const char* name : {"p1", "p2", "p3", "p4", "p5"}) {
        addToPackage(std::string(name) + ".png", whitePng(1, 1));
        paths.push_back(std::string("/") + name + ".png");
    }
    assets->loadAssets(paths, note("done"),
                       {root, [this](double ratio) { log.push_back(fmt::format("{:.1f}", ratio)); }});
    runtime().step(AMPLE_FRAMES);
    // Six files at four a step: after the first step 4/6 of 0.9 is 0.6, after the second all are
    // read and it is 0.9. The bundle heads the list and comes in the first step, yet it is
    // converted only after the second. The final 1.0 is reported before the completion callback.
    EXPECT_THAT(log, ElementsAre("0.6", "0.9", "early", "1.0", "done"));
}

// So that the screen they are for does not have to decode and upload them in its first frame.
TEST_F(AssetsManagerTest, WhileFramesAreDrawnALoadForTheScreenEndsOnceARendererHasTakenItsPictures) {
    addToPackage("backdrop.jpg", whitePng(64, 32));
    Preloader& preloader = Preloader::shared();
    // The preloader is the process's own: it stops drawing again also when an assertion leaves the test early.
    const struct Drawing {
        Drawing() { Preloader::shared().setDrawing(true); }
        ~Drawing() { Preloader::shared().setDrawing(false); }
    } drawing;
    preloader.setPixelsPerUnit(1); // As the first frame does.
    addToPackage("spare.jpg", whitePng(64, 32));
    assets->loadAssets({"/spare.jpg"}, note("spare"));
    // The last argument marks this load as meant for the screen; the one before goes without it.
    // Both are asked for before any step and so share a pass.
    assets->loadAssets({"/backdrop.jpg"}, note("done"), {}, true);
    // While frames are drawn, a step waits only briefly for the reading thread: a busy machine takes more of them.
    ASSERT_TRUE(stepUntilDone([&] { return assets->hasTexture("backdrop"); }));
    runtime().step(AMPLE_FRAMES);
    // The texture is held already, but nobody has taken the decoded picture yet. The spare load
    // waits too, though it is not for the screen, because it belongs to the same pass.
    EXPECT_THAT(log, IsEmpty());

    std::pair<Ref<Surface>, std::optional<Levels>> decoded;
    // The test stands in for the renderer here: taking the decoded picture is what lets the load
    // end. The predicate keeps its last result, since the picture it takes is examined below.
    ASSERT_TRUE(stepUntilDone([&] { return (decoded = preloader.takeDecoded()).first != nullptr; }));
    EXPECT_EQ(decoded.first, assets->getTexture("backdrop")->surface());
    ASSERT_TRUE(decoded.second);
    EXPECT_EQ(decoded.second->levels.front().size, PixelSize(64, 32));
    EXPECT_THAT(preloader.takeQueued(), IsEmpty()) << "what is not shown soon stays encoded";
    runtime().step(AMPLE_FRAMES);
    EXPECT_THAT(log, ElementsAre("spare", "done"));
}

TEST_F(AssetsManagerTest, UnreadableFilesStayAbsentAndTheLoadStillEnds) {
    // Each of these exists but cannot be read as what its extension says. The list below adds a
    // file that is missing and a path that climbs out of the package.
    for (const char* name : {"bad.zip", "bad.png", "bad.xml"})
        addToPackage(name, "rubbish");
    assets->loadAssets({"/bad.zip", "/bad.png", "/bad.xml", "/none.zip", "/../out.png", addBundle("good")},
                       note("done"));
    runtime().step(AMPLE_FRAMES);
    EXPECT_THAT(log, ElementsAre("good", "done"));
    // A file that failed is not remembered as held or pending, so asking again starts a new fetch
    // and returns true.
    EXPECT_TRUE(assets->loadAssets({"/bad.png"}));
}

TEST_F(AssetsManagerTest, AnAtlasTakesItsListedPictureAsItsSheetAndFallsBackOnItWhenItsDescriptionIsDamaged) {
    const struct {
        std::string description;
        std::vector<std::string> held;
    } cases[] = {
        {R"(<TextureAtlas imagePath="sheet.atf"><SubTexture name="a" x="0" y="0" width="4" height="2"/></TextureAtlas>)",
         {"atlas:sheet"}},
        {"<TextureAtlas", {"picture:sheet"}},
    };
    // With a good description only the atlas is held, as the picture has become its sheet; with a
    // damaged one the picture stays under its own name. Both paths are removed at the end of a
    // round, whichever is held, so the next round can load the same names afresh.
    for (const auto& [description, held] : cases) {
        SCOPED_TRACE(description);
        addToPackage("sheet.atf", whitePng(4, 2));
        addToPackage("sheet.xml", description);
        assets->loadAssets({"/sheet.atf", "/sheet.xml"}, note("done"));
        runtime().step(AMPLE_FRAMES);
        EXPECT_EQ(assets->heldAssets(), held);
        ASSERT_TRUE(assets->hasTexture("sheet") || assets->hasTexture("a"));
        assets->removeAssets({"/sheet.atf", "/sheet.xml"});
    }
    EXPECT_THAT(log, ElementsAre("done", "done"));
}

// An atlas that a parent draws smaller than its own units is known as drawn, so that the renderer may hold it smaller;
// only those of the names given, and from the load on.
TEST_F(AssetsManagerTest, AnAtlasDrawnSmallerThanItsUnitsIsKnownAsDrawn) {
    // The name is a prefix: it covers slices1 and slices2 but not common. It has to be set before
    // the loads. At a scale of 0.5 a stage unit covers two of the atlas's units, so a density of 1
    // becomes 1 / 0.5 = 2.
    assets->setDrawnScale("slices", 0.5);
    const struct {
        std::string name;
        double density; // Pixels a stage unit; the atlases say 1.
    } cases[] = {{"slices1", 2}, {"slices2", 2}, {"common", 1}};
    for (const auto& [name, density] : cases) {
        assets->loadAssets(addAtlas(name, {name + "/a"}));
        runtime().step(AMPLE_FRAMES);
        const Ref<Texture> texture = assets->getTexture(name + "/a");
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->surface()->density(), density) << name;
    }
}

TEST_F(AssetsManagerTest, AManagerLetGoOfWhileItsFilesAreReadCallsNobodyBack) {
    const auto other = make<AssetsManager>();
    const auto paths = addAtlas("many", {"a", "b"});
    // The callback's owner, root, outlives the manager, so an empty log shows that disposing the
    // manager itself is enough to drop the callback.
    other->loadAssets({paths[0], paths[1], addBundle("one"), addBundle("two")}, note("done"));
    other->dispose();
    runtime().step(AMPLE_FRAMES);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(AssetsManagerTest, APhotoIsFetchedOnceAndFillsItsFrame) {
    loadTextures({"anonymous"});
    const auto frame = make<Image>(assets->getTexture("anonymous"));
    // An empty address does nothing: no request is sent, and the failure callback stays silent
    // too, as "error" is missing from the log at the end.
    assets->loadPhoto("", frame, {}, failed("error"));
    assets->loadPhoto("https://photos.test/1?size=2", frame);
    http->answer(whitePng(8, 8));
    EXPECT_EQ(frame->texture()->width(), 8);
    // The frame shows an 8 by 8 photo but keeps the box it had with the earlier texture. Callers
    // can lay a frame out before its photo arrives.
    EXPECT_EQ(frame->bounds().size(), (Point{100, 50}));
    // No frame is needed to load a photo. This one is stored already, so the callback runs without
    // a request.
    assets->loadPhoto("https://photos.test/1?size=2", nullptr, {root, [&] { log.push_back("kept"); }});
    // A stored picture comes at once, and every frame gets back the box it had, an empty one too.
    const auto scaled = make<Image>(assets->getTexture("anonymous"));
    scaled->setSize(40, 30);
    const auto empty = make<Image>(nullptr);
    for (const auto& each : {scaled, empty}) {
        const Point box{each->width(), each->height()};
        assets->loadPhoto("https://photos.test/1?size=2", each);
        EXPECT_EQ(each->texture()->width(), 8);
        EXPECT_EQ((Point{each->width(), each->height()}), box);
    }

    assets->loadPhoto("https://photos.test/2", frame, {}, failed("404"));
    http->answer("", 404);
    // An answer that is no picture does not count as success, and the frame keeps the photo it
    // had.
    assets->loadPhoto("https://photos.test/3", frame, {root, [] { FAIL(); }});
    http->answer("not a picture");
    EXPECT_EQ(frame->texture()->width(), 8);
    // One request for each of the three addresses; the repeated loads of the first were served
    // from the store.
    EXPECT_EQ(http->requests.size(), 3u);
    EXPECT_THAT(log, ElementsAre("kept", "404"));
}

TEST_F(AssetsManagerTest, FetchedPhotosBeyondTheKeptNumberGoUnlessTheyAreInView) {
    const auto address = [](std::size_t number) { return fmt::format("https://photos.test/{}", number); };
    // Tells whether the photo had to be requested, by comparing the number of requests before and
    // after, and answers a request at once so that the photo is stored. Asking is not neutral: it
    // marks the photo as used, or stores it anew and pushes out an older one, so the order of the
    // checks below matters.
    const auto fetch = [&](std::size_t number, Ptr<Image> frame = {}) {
        const std::size_t asked = http->requests.size();
        assets->loadPhoto(address(number), frame);
        if (http->requests.size() > asked)
            http->answer(whitePng(2, 2));
        return http->requests.size() > asked;
    };
    const auto shown = make<Image>(Texture::fromColor(4, 4));
    // Photo 0 goes into an image that the test keeps, which is what puts it in view. The later
    // ones get no frame and may be dropped.
    ASSERT_TRUE(fetch(0, shown));
    for (std::size_t number = 1; number <= AssetsManager::PHOTOS_KEPT + 1; ++number)
        ASSERT_TRUE(fetch(number));

    EXPECT_FALSE(fetch(0)) << "in view, however old";
    EXPECT_FALSE(fetch(AssetsManager::PHOTOS_KEPT + 1));
    EXPECT_TRUE(fetch(1)) << "the oldest unseen one went";
    EXPECT_FALSE(fetch(4));
    EXPECT_TRUE(fetch(2));
    EXPECT_FALSE(fetch(4)) << "used lately, it stays while older ones make room";
    EXPECT_TRUE(fetch(3));
}

TEST_F(AssetsManagerTest, DataComesFromThePackageInALaterFrame) {
    addToPackage("data.bin", "bytes");
    // The query is ignored when a file is looked up in the package. A missing file and a path that
    // climbs out of the package both end in the failure callback, and that too waits for a frame.
    for (const char* path : {"./data.bin?rev=3", "/none.bin", "../../../../etc/passwd"})
        assets->loadData(path, {root, [&](const Ref<Download>& file) { log.push_back(file->data()); }},
                         failed("error"));
    EXPECT_THAT(log, IsEmpty());
    runtime().step();
    EXPECT_THAT(log, ElementsAre("bytes", "error", "error"));
}

TEST_F(AssetsManagerTest, ADownloadIsGivenBackAndEndsOnceWithItsFileOrItsFailure) {
    addToPackage("data.bin", "bytes");
    std::vector<Ref<Download>> completed;
    std::vector<DownloadFailure> failures;
    const auto fetch = [&](const std::string& path, std::string_view format) {
        return assets->loadData(path, {root, [&](const Ref<Download>& file) { completed.push_back(file); }},
                                {root, [&](const DownloadFailure& failure) { failures.push_back(failure); }}, format);
    };
    const auto fromPackage = fetch("./data.bin", Download::BINARY);
    // The file exists, but the format is not one that loadData knows, so the download fails and
    // its message quotes the format.
    const auto unknownFormat = fetch("./data.bin", "xml");
    const auto feed = fetch("https://data.test/feed", Download::TEXT);
    const auto notFound = fetch("https://data.test/gone", Download::TEXT);
    EXPECT_EQ(fromPackage->state(), Download::State::Loading);
    EXPECT_EQ(fromPackage->format(), "binary");
    runtime().step();
    // Answers go to the waiting requests in the order they were sent: the first to the feed, the
    // second to the missing file. Each ends its download without another frame.
    http->answer("{}");
    http->answer("", 404);

    EXPECT_THAT(completed, ElementsAre(fromPackage, feed));
    EXPECT_EQ(fromPackage->state(), Download::State::Complete);
    EXPECT_EQ(fromPackage->data(), "bytes");
    EXPECT_EQ(feed->data(), "{}");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(unknownFormat->state(), Download::State::Failed);
    EXPECT_EQ(failures[0].path, "./data.bin");
    EXPECT_THAT(failures[0].message, testing::HasSubstr("\"xml\""));
    EXPECT_EQ(notFound->state(), Download::State::Failed);
    EXPECT_EQ(failures[1].path, "https://data.test/gone");
    EXPECT_EQ(failures[1].status, 404);
    // The download keeps its failure, so a caller that holds it can read the status without a
    // failure callback.
    EXPECT_EQ(notFound->failure().status, 404);
    EXPECT_TRUE(notFound->data().empty());

    // A photo gives its download only when it has to fetch one.
    loadTextures({"anonymous"});
    EXPECT_EQ(assets->loadPhoto(""), nullptr);
    // The address may also be the name of a loaded texture. Nothing is fetched then, so there is
    // no download to return.
    EXPECT_EQ(assets->loadPhoto("anonymous"), nullptr);
    const auto photo = assets->loadPhoto("https://photos.test/1", {}, {},
                                         {root, [&](const DownloadFailure& failure) { failures.push_back(failure); }});
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->path(), "https://photos.test/1");
    http->fail();
    EXPECT_EQ(photo->state(), Download::State::Failed);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[2].message, "No connection");
}

TEST_F(AssetsManagerTest, EachQuestionAboutAnAnimationIsLogged) {
    assets->loadAssets({addBundle("lever")});
    runtime().step(AMPLE_FRAMES);
    constexpr std::array levels{LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error};
    // The levels run from the most talkative up, so the first one that is logged is the current
    // threshold. It is put back after the capture, because the level is not the fixture's own.
    const LogLevel before = *std::ranges::find_if(levels, isLogged);
    setLogLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(assets->hasAnimationClip("lever"));
    EXPECT_TRUE(assets->hasAnimationClip("lever"));
    EXPECT_FALSE(assets->hasAnimationClip("chest_bronze", "Level"));
    const std::string logged = testing::internal::GetCapturedStderr();
    setLogLevel(before);
    const auto count = [&](const std::string& line) {
        std::size_t found = 0;
        for (auto at = logged.find(line); at != std::string::npos; at = logged.find(line, at + 1))
            ++found;
        return found;
    };
    // The same question asked twice must appear twice, so an answer that is already known is
    // logged again. Without a bundle name the clip's own name stands for it, hence "lever of
    // lever".
    EXPECT_EQ(count("lever of lever"), 2u) << logged;
    EXPECT_EQ(count("chest_bronze of Level"), 1u) << logged;
}

TEST_F(AssetsManagerTest, AClipOfItsOwnFileIsKnownAtOnceAndGivenOnceItHasArrived) {
    // A clip file is an animation archive holding the clip of its name.
    const auto clipFile = [](const std::string& clip) {
        const std::string clips = R"([{"name": ")" + clip + R"(", "fps": 60, "frames": 6, "sequences": []}])";
        return zip::write({{"clips.json", clips}, {"atlas.png", whitePng(1, 1)}, {"atlas.xml", "<TextureAtlas/>"}});
    };
    addToPackage("lever.clip", clipFile("lever"));
    // The file is a good archive, but the clip inside is called "lever", not "other", so its load
    // fails just like the broken and the missing one.
    addToPackage("other.clip", clipFile("lever"));
    addToPackage("broken.clip", "not an archive");
    AssetsManager::GRAPHICS_REV = 7;
    std::vector<std::string> arrived;
    const auto onArrival = [&](const std::string& name) {
        return Callback<void(const Ref<AnimationClip>&)>{root, [&arrived, name](const Ref<AnimationClip>& clip) {
                                                             arrived.push_back(
                                                                 name + (clip->isPlaying() ? " playing" : " stopped"));
                                                         }};
    };
    for (const char* name : {"lever", "other", "broken", "none"})
        assets->loadNativeClip(name, fmt::format("/{}.clip", name), onArrival(name), failed(name));
    // A native clip counts as known from the moment it is asked for, even if its file turns out to
    // be missing. The getter gives null until the clip has arrived.
    EXPECT_TRUE(assets->hasNativeClip("none"));
    EXPECT_FALSE(assets->hasNativeClip("lever.clip"));
    EXPECT_EQ(assets->getNativeClip("lever"), nullptr);
    runtime().step();
    EXPECT_THAT(arrived, ElementsAre("lever stopped"));
    EXPECT_THAT(log, ElementsAre("other", "broken", "none"));
    EXPECT_NE(assets->getNativeClip("lever"), nullptr);
    EXPECT_EQ(assets->getNativeClip("other"), nullptr);

    // A list hands a clip file to the same fetch, and its load does not wait for the clip.
    log.clear();
    // lever is known already, so only spare is reported as missing.
    EXPECT_THAT(assets->getMissingAssets(AssetsManager::processAssetsPaths({"/lever.clip", "/spare.clip"})),
                ElementsAre(AssetRecord{"spare", "clip", "./spare.clip?rev=7"}));
    addToPackage("spare.clip", clipFile("spare"));
    EXPECT_TRUE(assets->loadAssets({"/spare.clip"}, note("loaded")));
    EXPECT_TRUE(assets->hasNativeClip("spare"));
    runtime().step(AMPLE_FRAMES);
    // The plain load reports its end; the clip itself is then asked for by name.
    EXPECT_THAT(log, ElementsAre("loaded"));
    EXPECT_NE(assets->getNativeClip("spare"), nullptr);
}

TEST_F(AssetsManagerTest, TheSkeletonClockRunsWithTheFramesWithoutAnyArmature) {
    // The clock may have run before, so only the difference counts: 30 frames at 60 a second make
    // 0.5 s.
    const double start = assets->skeletonClock().time();
    for (int frame = 0; frame < 30; ++frame)
        runtime().step();
    EXPECT_DOUBLE_EQ(assets->skeletonClock().time() - start, 0.5);
}

/// A spinner whose blade turns once a second, and a broken one that shows an image its atlas lacks.
constexpr const char* SPINNERS = R"({"spinners": {"name": "spinners", "armature": [
    {"name": "spinner", "bone": [{"name": "blade", "x": 30}], "slot": [{"bone": "blade", "image": "loading/blade"}],
     "animation": [{"name": "spin", "bone": [{"name": "blade", "key": [{"time": 0}, {"time": 1, "rotation": 360}]}]}]},
    {"name": "broken", "bone": [{"name": "blade"}], "slot": [{"bone": "blade", "image": "loading/handle"}]}]}})";

TEST_F(AssetsManagerTest, AnArmatureIsBuiltWithALoadedAtlasAndTurnsOnTheSkeletonClockUntilDisposed) {
    assets->registerSkeletonAnimations(json::parse(SPINNERS));
    ASSERT_TRUE(assets->loadAssets(addAtlas("loading", {"loading/blade"})));
    runtime().step(AMPLE_FRAMES);
    const Ref<Armature> spinner = assets->createArmature("spinner", "loading");
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(assets->skeletonClock().contains(spinner.get()));
    const Ref<Sprite> blade = spinner->bone("blade");
    EXPECT_EQ(static_cast<const Image&>(*blade->children().at(0)).texture(), assets->getTexture("loading/blade"));

    // No animation is started by the test: the armature plays its own from the moment it is built.
    // After 15 of 60 frames the blade has turned a quarter of 360 degrees, which is pi/2.
    runtime().step(15);
    EXPECT_NEAR(blade->rotation, std::numbers::pi / 2, 1e-9) << "a quarter of a second is a quarter of a turn";
    EXPECT_EQ(blade->x, 30);
    // Sixty frames more are one whole turn, so the angle is the same again. Had the animation
    // stopped at its end, the blade would stand at a full turn instead.
    runtime().step(60);
    EXPECT_NEAR(blade->rotation, std::numbers::pi / 2, 1e-9) << "and it turns on and on";

    assets->disposeArmature(spinner);
    EXPECT_TRUE(spinner->isDisposed());
    EXPECT_EQ(assets->skeletonClock().size(), 0u);
    assets->disposeArmature(nullptr);
}

TEST_F(AssetsManagerTest, AnArmatureThatCannotBeBuiltIsNullAndNothingJoinsTheClock) {
    assets->registerSkeletonAnimations(json::parse(SPINNERS));
    const auto atlas = addAtlas("loading", {"loading/blade"});
    ASSERT_TRUE(assets->loadAssets(atlas));
    runtime().step(AMPLE_FRAMES);
    const std::array<std::pair<const char*, const char*>, 3> unbuilt{{
        {"crane", "loading"},  // No skeleton defines it.
        {"spinner", "sheet"},  // No atlas of that name was loaded.
        {"broken", "loading"}, // The atlas lacks its image.
    }};
    for (const auto& [name, atlasName] : unbuilt)
        EXPECT_EQ(assets->createArmature(name, atlasName), nullptr) << name << " with " << atlasName;
    // The broken one has a skeleton and an atlas and fails only at its image, yet it too must
    // leave nothing behind on the clock.
    EXPECT_EQ(assets->skeletonClock().size(), 0u);

    assets->removeAssets({atlas[0]});
    EXPECT_TRUE(assets->createArmature("spinner", "loading")) << "the atlas stays without its picture's entry";
    assets->removeAssets({atlas[1]});
    EXPECT_EQ(assets->createArmature("spinner", "loading"), nullptr) << "the atlas has gone";
    // The spinner built before the atlas went was not disposed, so it still counts on the clock;
    // removing an atlas does not take armatures off it.
    EXPECT_EQ(assets->skeletonClock().size(), 1u);
}

TEST_F(AssetsManagerTest, ClipsCallBackOnceAtTheEndOfARun) {
    assets->loadAssets({addBundle("lever")});
    runtime().step(AMPLE_FRAMES);
    // Drops the "lever" that the bundle's conversion logged, so that the log holds callbacks alone
    // from here on.
    log.clear();
    const auto clip = assets->createAnimationClip("lever");
    AssetsManager::playAnimationClipSequence(clip, "pull", note("looped"), {.loop = true});
    runtime().step(AMPLE_FRAMES);
    EXPECT_THAT(log, IsEmpty());
    // A looping run does not call back while it repeats. Starting the next run ends it, and that
    // is when "looped" is logged, ahead of "pulled".
    AssetsManager::playAnimationClipSequence(clip, "pull", note("pulled"));
    runtime().step(AMPLE_FRAMES);
    EXPECT_EQ(clip->currentFrame(), 4);
    // The values given as onCompleteParams reach the callback as its parameters; index 1 picks the
    // second, "with".
    AssetsManager::playAnimationClipSequence(
        clip, "pull", {root, [&](const ParamsAction::Params& params) { log.push_back(params.at(1).toText()); }},
        {.onCompleteParams = {Value("pulled"), Value("with")}});
    runtime().step(AMPLE_FRAMES);

    // A clip added this way plays by itself and is disposed before the callback runs, hence
    // "gone". The callback must not count on the clip still being usable.
    AssetsManager::addAnimationClip(clip, root, {3, 4},
                                    {root, [&] { log.push_back(clip->isDisposed() ? "gone" : "there"); }});
    EXPECT_EQ(clip->parent(), root.get());
    runtime().step(AMPLE_FRAMES);
    // With true as its last argument the lookup goes to "FirstRun/lever", which no bundle here
    // holds. The name is recorded as missing, but the callback still comes within a frame, so
    // whoever waits for the animation can go on.
    AssetsManager::addAnimationClip(assets->createAnimationClip("lever", "lever", true), root, {}, note("skipped"));
    runtime().step();
    EXPECT_THAT(log, ElementsAre("looped", "pulled", "with", "gone", "skipped"));
    EXPECT_THAT(runtime().missing().at(Content::Clip), ElementsAre("FirstRun/lever"));
}

} // namespace
} // namespace lumbrook
