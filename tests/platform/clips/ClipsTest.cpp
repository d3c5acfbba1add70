#include "platform/clips/AnimationClip.h"
#include "platform/clips/ClipBundle.h"
#include "platform/clips/ClipData.h"
#include "platform/clips/SkeletonLibrary.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"
#include "platform/display/Bitmap.h"
#include "support/PlatformTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;

constexpr std::string_view WALK = R"("name": "walk", "fps": 60, "frames": 5, "sequences": [["step", 2, 4]])";

class ClipsTest : public PlatformTest {
protected:
    /// A bundle whose first part stands at x = 10 times the frame's number.
    static Bytes archiveOf(std::string_view clip, std::string_view parts = R"([-1, "dot", 0, 0])", float lastX = 50) {
        const TemporaryFolder folder;
        Bitmap{{2, 2}, std::vector<std::uint8_t>(16, 0xFF)}.savePng(folder.path() / "dot.png");
        const std::array<ClipPose, 10> poses{{{.x = 10}, {.x = 20}, {.x = 30}, {.x = 40}, {.x = lastX}}};
        return zip::write(
            {{"clips.json", fmt::format(R"([{{{}, "parts": [{}]}}])", clip, parts)},
             {"poses.bin", Bytes(reinterpret_cast<const char*>(poses.data()), sizeof(poses))},
             {"atlas.png", readFile(folder.path() / "dot.png")},
             {"atlas.xml",
              R"(<TextureAtlas><SubTexture name="dot" x="0" y="0" width="2" height="2"/></TextureAtlas>)"}});
    }

    ClipsTest() {
        clip->on(Event::COMPLETE, clip.get(), [this] { ++completions; });
    }

    std::vector<int> framesOver(int steps) {
        std::vector<int> frames;
        for (int step = 0; step < steps; ++step) {
            frames.push_back(clip->currentFrame());
            runtime().step();
        }
        return frames;
    }

    Ref<AnimationClip> clip = ClipBundle::read(archiveOf(WALK))->createClip("walk");
    int completions = 0;
};

TEST_F(ClipsTest, ARunEndsOnItsLastFrameAndCompletesOnce) {
    EXPECT_THAT(framesOver(2), ElementsAre(1, 1));
    clip->setSequence("step");
    EXPECT_THAT(framesOver(5), ElementsAre(2, 3, 4, 4, 4));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(clip->isPlaying());

    clip->play();
    EXPECT_THAT(framesOver(3), ElementsAre(2, 3, 4));
    clip->gotoAndPlay(3);
    EXPECT_THAT(framesOver(4), ElementsAre(3, 4, 5, 5));
    EXPECT_EQ(completions, 3);
}

TEST_F(ClipsTest, ASeekStaysInTheChosenSequence) {
    clip->loop = true;
    clip->setSequence("step", false);
    clip->seekAndPlay(3);
    EXPECT_THAT(framesOver(4), ElementsAre(3, 4, 2, 3));
    clip->seekAndPlay(5);
    EXPECT_THAT(framesOver(2), ElementsAre(4, 2));
    EXPECT_EQ(clip->currentSequence(), "step");
}

TEST_F(ClipsTest, ALoopNeverCompletesAndReverseRunsBackwards) {
    clip->loop = clip->reverse = true;
    clip->setSequence("step");
    EXPECT_THAT(framesOver(6), ElementsAre(4, 3, 2, 4, 3, 2));
    EXPECT_EQ(completions, 0);
    clip->loop = false;
    EXPECT_THAT(framesOver(4), ElementsAre(4, 3, 2, 2));
    EXPECT_EQ(completions, 1);
}

TEST_F(ClipsTest, ASlowClipMovesBetweenItsFrames) {
    clip->setFps(20);
    clip->play();
    EXPECT_THAT(framesOver(4), ElementsAre(1, 1, 1, 2));
    EXPECT_NEAR(clip->bounds().x, 20 + 10.0 / 3, 1e-6);
}

TEST_F(ClipsTest, AnUnknownSequenceIsRecordedAndStillCompletes) {
    clip->setSequence("dance");
    runtime().step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(runtime().missing().at(Content::Clip), ElementsAre("walk:dance"));
}

TEST_F(ClipsTest, AListenerMayDisposeOfTheClipAndDropIt) {
    const Weak<AnimationClip> weak = clip;
    clip->on(Event::COMPLETE, clip.get(), [this] { release(clip); });
    clip->setFps(500);
    clip->play();
    runtime().step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ClipsTest, UnsoundBundlesAreRefused) {
    const std::vector<Bytes> archives = {
        "not a zip",
        zip::write({{"other", "file"}}),
        archiveOf(WALK).substr(0, 200),
        archiveOf(R"("fps": 30, "frames": 0)"),
        archiveOf(R"("fps": 30, "frames": 2000000000)"),
        archiveOf(R"("frames": 5)"),
        archiveOf(R"("fps": 30, "frames": 5, "sequences": [["step", 2, 6]])"),
        archiveOf(WALK, R"([-1, "other", 0, 0])"),
        archiveOf(WALK, R"([0, "", 0, 0])"),
        archiveOf(WALK, R"([-1, "dot", 0, 0], [0, "dot", 0, 0])"),
        archiveOf(WALK, R"([-1, "dot", 0, 0])", NAN),
    };
    for (std::size_t index = 0; index < archives.size(); ++index)
        EXPECT_FALSE(ClipBundle::read(archives[index])) << "archive " << index;
}

TEST(SkeletonLibraryTest, AKnownRecordIsNotReplaced) {
    SkeletonLibrary library;
    library.registerRecords(json::parse(R"([{"name": "a", "armature": [{"name": "loadingAnim"}]}])"));
    library.registerRecords(json::parse(R"({"x": {"name": "a", "armature": [{"name": "late"}]},
                                            "y": {"name": "b", "armature": [{"name": "new"}]}})"));
    EXPECT_TRUE(library.hasArmature("loadingAnim"));
    EXPECT_TRUE(library.hasArmature("new"));
    EXPECT_FALSE(library.hasArmature("late"));
}

} // namespace
} // namespace lumbrook
