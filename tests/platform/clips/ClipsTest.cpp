/*
 * Tests the two kinds of animation: clips with a pose stored for each frame, and armatures whose
 * bones move between timed keys. The clip tests build a small zip bundle in memory, play its one
 * clip and compare the frame numbers seen step by step. The skeleton tests parse records from JSON
 * text, check how sound and unsound ones are registered, and then pose a two-bone crane at chosen
 * times. Clips move with the runtime's steps, the crane only by advanceTime.
 */
#include "platform/clips/AnimationClip.h"
#include "platform/clips/Armature.h"
#include "platform/clips/ClipBundle.h"
#include "platform/clips/ClipData.h"
#include "platform/clips/SkeletonData.h"
#include "platform/clips/SkeletonLibrary.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "support/PlatformTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Frames count from 1 and a sequence includes both its ends, so "step" is frames 2, 3 and 4. At 60
// fps the clip moves one frame for each step of the runtime.
constexpr std::string_view WALK = R"("name": "walk", "fps": 60, "frames": 5, "sequences": [["step", 2, 4]])";

class ClipsTest : public PlatformTest {
protected:
    /// A bundle whose first part stands at x = 10 times the frame's number.
    static Bytes archiveOf(std::string_view clip, std::string_view parts = R"([-1, "dot", 0, 0])", float lastX = 50) {
        const TemporaryFolder folder;
        Bitmap{{2, 2}, std::vector<std::uint8_t>(16, 0xFF)}.savePng(folder.path() / "dot.png");
        // The last five poses stay zero. Ten are enough for five frames of two parts, the most
        // that a test here lists.
        const std::array<ClipPose, 10> poses{{{.x = 10}, {.x = 20}, {.x = 30}, {.x = 40}, {.x = lastX}}};
        return zip::write(
            {{"clips.json", fmt::format(R"([{{{}, "parts": [{}]}}])", clip, parts)},
             {"poses.bin", Bytes(reinterpret_cast<const char*>(poses.data()), sizeof(poses))},
             {"atlas.png", readFile(folder.path() / "dot.png")},
             {"atlas.xml",
              R"(<TextureAtlas><SubTexture name="dot" x="0" y="0" width="2" height="2"/></TextureAtlas>)"}});
    }

    ClipsTest() {
        // Registered before any listener that a test adds. The count is never reset, so a test
        // with several runs expects their sum.
        clip->on(Event::COMPLETE, clip.get(), [this] { ++completions; });
    }

    std::vector<int> framesOver(int steps) {
        std::vector<int> frames;
        for (int step = 0; step < steps; ++step) {
            // The frame is noted before the step, so the first number is where the clip stands at
            // the call, and one more step has run after the last number. A following call
            // therefore carries on without a gap or a repeat.
            frames.push_back(clip->currentFrame());
            runtime().step();
        }
        return frames;
    }

    Ref<AnimationClip> clip = ClipBundle::read(archiveOf(WALK))->createClip("walk");
    int completions = 0;
};

TEST_F(ClipsTest, ARunEndsOnItsLastFrameAndCompletesOnce) {
    // A new clip stands still on frame 1 until it is told to play; setSequence below also starts
    // it.
    EXPECT_THAT(framesOver(2), ElementsAre(1, 1));
    clip->setSequence("step");
    EXPECT_THAT(framesOver(5), ElementsAre(2, 3, 4, 4, 4));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(clip->isPlaying());

    // After a finished run, play starts the chosen sequence again from its first frame, 2, and not
    // from the 4 where it stopped.
    clip->play();
    EXPECT_THAT(framesOver(3), ElementsAre(2, 3, 4));
    // Unlike seekAndPlay, this leaves the sequence: the clip runs past 4 to its own last frame, 5.
    // It is the third run to end, after those of setSequence and play, hence the 3 completions.
    clip->gotoAndPlay(3);
    EXPECT_THAT(framesOver(4), ElementsAre(3, 4, 5, 5));
    EXPECT_EQ(completions, 3);
}

TEST_F(ClipsTest, ASeekStaysInTheChosenSequence) {
    clip->loop = true;
    // With false the sequence is chosen but not started, which is left to the seek.
    clip->setSequence("step", false);
    // The number counts the clip's frames, not the sequence's: 3 is the second frame of "step".
    // The loop then goes from 4 back to 2.
    clip->seekAndPlay(3);
    EXPECT_THAT(framesOver(4), ElementsAre(3, 4, 2, 3));
    // Frame 5 lies behind the end of "step", so the seek is held to 4.
    clip->seekAndPlay(5);
    EXPECT_THAT(framesOver(2), ElementsAre(4, 2));
    EXPECT_EQ(clip->currentSequence(), "step");
}

TEST_F(ClipsTest, ALoopNeverCompletesAndReverseRunsBackwards) {
    clip->loop = clip->reverse = true;
    clip->setSequence("step");
    EXPECT_THAT(framesOver(6), ElementsAre(4, 3, 2, 4, 3, 2));
    EXPECT_EQ(completions, 0);
    // Six steps make two whole rounds, so the clip is back at 4 here. With the loop off, the round
    // under way is the last one, and it completes at the sequence's first frame, 2.
    clip->loop = false;
    EXPECT_THAT(framesOver(4), ElementsAre(4, 3, 2, 2));
    EXPECT_EQ(completions, 1);
}

TEST_F(ClipsTest, ASlowClipMovesBetweenItsFrames) {
    // At 20 fps a frame lasts three steps. The four steps below thus bring the clip a third of the
    // way from frame 2 to frame 3, and x a third of the way from 20 to 30.
    clip->setFps(20);
    clip->play();
    EXPECT_THAT(framesOver(4), ElementsAre(1, 1, 1, 2));
    EXPECT_NEAR(clip->bounds().x, 20 + 10.0 / 3, 1e-6);
}

TEST_F(ClipsTest, AnUnknownSequenceIsRecordedAndStillCompletes) {
    clip->setSequence("dance");
    // Completing matters to code that waits for the event: a missing sequence must not hold it up.
    // Five steps show that the event comes once and not at every step.
    runtime().step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(runtime().missing().at(Content::Clip), ElementsAre("walk:dance"));
}

TEST_F(ClipsTest, AListenerMayDisposeOfTheClipAndDropIt) {
    const Weak<AnimationClip> weak = clip;
    // The fixture's own listener has counted the event by the time this one drops the last strong
    // reference, in the middle of the clip's own dispatch.
    clip->on(Event::COMPLETE, clip.get(), [this] { release(clip); });
    // More than eight frames pass in one step, so the five-frame run ends in the first, and the
    // other two steps run without the clip.
    clip->setFps(500);
    clip->play();
    runtime().step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ClipsTest, UnsoundBundlesAreRefused) {
    // The entries made from WALK differ from the fixture's good bundle in one thing each: the cut,
    // the parts or the last pose. Cutting a zip takes away the directory at its end, and "other"
    // names a texture that the atlas does not have.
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
    // Records may also come as an object, whose keys need not match the names inside. The second
    // "a" is dropped whole, not merged into the first, while "b" beside it is still taken.
    library.registerRecords(json::parse(R"({"x": {"name": "a", "armature": [{"name": "late"}]},
                                            "y": {"name": "b", "armature": [{"name": "new"}]}})"));
    EXPECT_TRUE(library.hasArmature("loadingAnim"));
    EXPECT_TRUE(library.hasArmature("new"));
    EXPECT_FALSE(library.hasArmature("late"));
}

TEST(SkeletonLibraryTest, AnUnsoundRecordIsReportedAndPassedOverAlone) {
    // Each pair is a record and a piece of the message that refuses it. They also fix some rules
    // of the format: a parent bone is listed before its children, key times strictly rise, and a
    // slot is told by its number, counted from 1.
    const std::array<std::pair<const char*, const char*>, 14> unsound{{
        {"5", "a skeleton record is not an object"},
        {R"({"armature": []})", "a skeleton record has no name"},
        {R"({"name": "s", "armature": {}})", R"(skeleton "s": "armature" is not a list)"},
        {R"({"name": "s", "armature": [{"name": "a"}, {"name": "a"}]})", "two armatures have that name"},
        {R"({"name": "s", "armature": [{"name": "a", "bone": [{"name": "arm", "parent": "body"}, {"name": "body"}]}]})",
         R"(skeleton "s", armature "a", bone "arm": there is no bone "body" before it)"},
        {R"({"name": "s", "armature": [{"name": "a", "bone": [{"name": "b"}, {"name": "b"}]}]})",
         "two bones have that name"},
        {R"({"name": "s", "armature": [{"name": "a", "bone": [{"name": "b", "x": "3"}]}]})", R"("x" is not a number)"},
        {R"({"name": "s", "armature": [{"name": "a", "slot": [{"bone": "leg", "image": "i"}]}]})",
         R"(slot 1: there is no bone "leg")"},
        {R"({"name": "s", "armature": [{"name": "a", "bone": [{"name": "b"}], "slot": [{"bone": "b"}]}]})",
         R"(slot 1: "image" is not a text)"},
        {R"({"name": "s", "armature": [{"name": "a", "animation": [{"name": "m", "bone": [{"name": "b"}]}]}]})",
         R"(animation "m", bone "b": the armature has no such bone)"},
        {R"({"name": "s", "armature": [{"name": "a", "bone": [{"name": "b"}],
             "animation": [{"name": "m", "bone": [{"name": "b", "key": [{"time": 1}, {"time": 1}]}]}]}]})",
         "the key at 1 s is not later than the one before it"},
        {R"({"name": "s", "armature": [{"name": "a", "bone": [{"name": "b"}],
             "animation": [{"name": "m", "bone": [{"name": "b", "key": [{"x": 1}]}]}]}]})",
         "a key has no time"},
        {R"({"name": "s", "armature": [{"name": "a", "bone": [{"name": "b"}],
             "animation": [{"name": "m", "duration": 1, "bone": [{"name": "b", "key": [{"time": 2}]}]}]}]})",
         "its duration of 1 s ends before its last key, at 2 s"},
        {R"({"name": "s", "armature": [{"name": "a", "animation": [{"name": "m", "loop": "yes"}]}]})",
         R"("loop" is neither true nor false)"},
    }};
    for (const auto& [record, why] : unsound) {
        try {
            SkeletonData::parse(json::parse(record));
            ADD_FAILURE() << record << " is taken";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(why)) << record;
        }
    }

    SkeletonLibrary library;
    library.registerRecords(json::parse(R"([{"name": "a", "armature": [{"name": "first"}]},
                                            {"name": "b", "armature": [{"name": "lost", "bone": [{"name": ""}]}]},
                                            {"name": "c", "armature": [{"name": "third"}]}])"));
    // The empty bone name costs "b" its place, but not the records on either side of it.
    EXPECT_THAT(library.registeredNames(), ElementsAre("a", "c"));
    EXPECT_FALSE(library.hasArmature("lost"));
    // A refused record does not use up its name, so a sound "b" can still come later. It is listed
    // last, as names keep the order in which they were registered.
    library.registerRecords(json::parse(R"([{"name": "b", "armature": [{"name": "mended"}]}])"));
    EXPECT_THAT(library.registeredNames(), ElementsAre("a", "c", "b"));
    EXPECT_TRUE(library.hasArmature("mended") && library.hasArmature("third"));
}

/// A body that swings its arm, and the arm, which lifts a hook.
constexpr std::string_view CRANE = R"({"name": "crane", "armature": [{"name": "crane",
    "bone": [{"name": "body", "x": 5}, {"name": "arm", "parent": "body", "x": 10, "scaleY": 2}],
    "slot": [{"bone": "arm", "image": "hook"}],
    "animation": [
        {"name": "swing", "duration": 2,
         "bone": [{"name": "body", "key": [{"time": 0, "rotation": 0}, {"time": 1, "rotation": 90, "y": 8}]}]},
        {"name": "lift", "loop": false, "bone": [{"name": "arm", "key": [{"time": 0.5, "x": 0}, {"time": 1.5, "x": 20}]}]}
    ]}]})";

class ArmatureTest : public PlatformTest {
protected:
    // Members are set up from top to bottom: the crane needs the hook's texture, and the two bones
    // are looked up in the finished crane.
    const Ref<Texture> hook = Texture::fromColor(4, 6);
    const Ref<Armature> crane =
        make<Armature>(SkeletonData::parse(json::parse(CRANE)).armature("crane"), std::vector<Ref<Texture>>{hook});
    const Ref<Sprite> body = crane->bone("body");
    const Ref<Sprite> arm = crane->bone("arm");
};

TEST_F(ArmatureTest, BonesStandWhereTheKeysOfTheAnimationPutThemAtItsTime) {
    ASSERT_TRUE(body && arm);
    EXPECT_EQ(arm->parent(), body.get());
    const auto* image = dynamic_cast<const Image*>(arm->children().at(0).get());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->texture(), hook);
    EXPECT_EQ((Point{image->pivotX, image->pivotY}), (Point{2, 3})) << "centred on its bone";

    // Nothing has called play yet: an armature starts with the first animation that its record
    // lists.
    EXPECT_EQ(crane->animation(), "swing");
    // Advances add up, and time is what the crane's clock shows afterwards: 1.75 + 0.5 passes the
    // end at 2 s and becomes 0.25. A quarter of the way to the second key gives 22.5 degrees and a
    // y of 2, as the first key names no y and so stands at the rest, 0.
    struct Moment {
        double advance;
        double time;
        double degrees;
        double y;
    };
    // The keys end at 1 s, and the pose holds until the animation starts again at 2 s.
    for (const auto& [advance, time, degrees, y] : {Moment{0, 0, 0, 0}, Moment{0.5, 0.5, 45, 4}, Moment{0.5, 1, 90, 8},
                                                    Moment{0.75, 1.75, 90, 8}, Moment{0.5, 0.25, 22.5, 2}}) {
        crane->advanceTime(advance);
        EXPECT_NEAR(crane->time(), time, 1e-9);
        EXPECT_NEAR(body->rotation, degrees * std::numbers::pi / 180, 1e-9) << time;
        EXPECT_NEAR(body->y, y, 1e-9) << time;
        EXPECT_EQ(body->x, 5) << "its rest, which no key moves";
    }
    // 0.25 + 0.75 brings the clock to the key at 1 s. There the body is turned by 90 degrees,
    // which takes the arm's (10, 0) to (0, 10), and the body's own (5, 8) is added.
    crane->advanceTime(0.75);
    const Point hookAt = arm->transformTo(crane).apply(Point{0, 0});
    EXPECT_NEAR(hookAt.x, 5, 1e-9);
    EXPECT_NEAR(hookAt.y, 8 + 10, 1e-9) << "the arm turns with the body";

    EXPECT_FALSE(crane->play("dance"));
    EXPECT_TRUE(crane->play("lift"));
    EXPECT_EQ(crane->animation(), "lift");
    // The arm's x is 0 although it rests at 10, because the key at 0.5 s already holds at time 0.
    EXPECT_EQ((std::array{body->rotation, body->y, arm->x, arm->scaleY}), (std::array{0.0, 0.0, 0.0, 2.0}))
        << "what the animation does not move is at rest, and before its first key a bone stands at it";
    // 1 s is halfway between the keys at 0.5 s and 1.5 s, so x is halfway from 0 to 20.
    crane->advanceTime(1);
    EXPECT_NEAR(arm->x, 10, 1e-9);
    crane->advanceTime(5);
    // "lift" gives no duration, so it ends with its last key, at 1.5 s.
    EXPECT_EQ(crane->time(), 1.5) << "it does not loop";
    EXPECT_EQ(arm->x, 20);
}

} // namespace
} // namespace lumbrook
