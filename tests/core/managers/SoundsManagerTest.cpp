/*
 * Plays sounds through a SoundsManager and steps the runtime to let time pass, checking volumes,
 * positions and what is still playing. The fixture loads "menu" as a single file in the music
 * category, and "pop" and "pot" from a zip bank whose JSON sets their options. The bank is ready
 * after the one frame stepped at the end of the constructor, so the tests can play from it at
 * once.
 */
#include "core/managers/SoundsManager.h"

#include "platform/audio/Audio.h"
#include "platform/data/Zip.h"
#include "support/KeptStatics.h"
#include "support/PlatformTest.h"

namespace lumbrook {
namespace {

class SoundsManagerTest : public PlatformTest {
protected:
    SoundsManagerTest() {
        addToPackage("bank.zip", zip::write({{"pop.wav", ""}, {"pot.wav", ""}, {"unlisted.wav", ""}}));
        addToPackage("menu.mp3", "");
        sounds->loadSound("menu", "/menu.mp3", 0.5);
        sounds->addCategory(SoundsManager::MUSIC_CATEGORY, {"menu"});
        // The bank has not been loaded yet, so this name is not recorded as missing: the test of
        // missing sounds expects a list without it.
        sounds->playSound("too early");
        sounds->loadSoundsPackage("/bank.zip", {}, json::parse(R"({"pop":{"volume":0.9},"pot":{"synch":true}})"));
        runtime().step();
    }

    Ref<SoundsManager> sounds = make<SoundsManager>();
};

TEST_F(SoundsManagerTest, OverlappingPlaysGetQuieterUnlessTheSoundIsSynchronized) {
    // Each copy already playing takes 0.03 off the sound's own volume of 0.9. A volume passed in,
    // like the 0.3 below, is used as it is, and once the copies have ended the next play is back
    // at 0.9.
    for (const double volume : {0.9, 0.87, 0.84})
        EXPECT_NEAR(sounds->playSound("pop")->volume(), volume, 1e-9);
    EXPECT_EQ(sounds->playSound("pop", 0.3)->volume(), 0.3);
    EXPECT_EQ(sounds->playSound("pot"), sounds->playSound("pot"));

    runtime().step(FRAMES_PER_SECOND);
    EXPECT_FALSE(sounds->isPlaying("pop"));
    EXPECT_EQ(sounds->playSound("pop")->volume(), 0.9);
}

TEST_F(SoundsManagerTest, MutedMusicRunsOnSilentlyAndMutedEffectsDoNotStart) {
    // The volume of 0 stands for the sound's own, which is why 0.5 comes back when the music is
    // unmuted.
    const auto music = sounds->playSound("menu", 0, 40, 0);
    sounds->muteSound(true, SoundsManager::SOUNDS_CATEGORY);
    EXPECT_EQ(sounds->playSound("pop"), nullptr);
    EXPECT_FALSE(sounds->isMute(SoundsManager::MUSIC_CATEGORY));

    sounds->toggleSound(SoundsManager::MUSIC_CATEGORY);
    runtime().step(10 * FRAMES_PER_SECOND);
    EXPECT_TRUE(sounds->isPlaying("menu"));
    EXPECT_EQ(music->volume(), 0);
    sounds->toggleSound(SoundsManager::MUSIC_CATEGORY);
    EXPECT_EQ(music->volume(), 0.5);
    sounds->stopSound(SoundsManager::MUSIC_CATEGORY);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundsManagerTest, MissingSoundsAreRecordedAndHarmless) {
    EXPECT_FALSE(sounds->loadSound("menu", "/other.mp3"));
    // Loading a stream succeeds without its file; the loss comes out when the sound is played.
    EXPECT_TRUE(sounds->loadSound("lost", "/lost.mp3"));
    EXPECT_EQ(sounds->playSound("lost"), nullptr);
    EXPECT_EQ(sounds->playSound("unlisted"), nullptr);
    sounds->loadSoundsPackage("/menu.mp3", {sounds, [] { ADD_FAILURE() << "A broken bank completed"; }});
    runtime().step();
    // The names are expected in sorted order, not in the order in which they were found missing.
    EXPECT_THAT(runtime().missing().at(Content::Sound), testing::ElementsAre("/menu.mp3", "lost", "unlisted"));
}

TEST_F(SoundsManagerTest, ARangedPlaybackGoesBackToItsStartForEachLoop) {
    sounds->playSoundRange("pop", 0, 100, 300, 2);
    runtime().step(27); // 450 ms: the second loop has begun again at 100.
    ASSERT_TRUE(sounds->isPlaying("pop"));
    EXPECT_GE(sounds->getPosition("pop"), 100);
    EXPECT_LE(sounds->getPosition("pop"), 300);
    runtime().step(6);
    EXPECT_FALSE(sounds->isPlaying("pop"));
    EXPECT_EQ(sounds->getPosition("pop"), -1);
}

TEST_F(SoundsManagerTest, APausedSoundResumesWhereItStood) {
    EXPECT_EQ(sounds->pauseSound("menu"), -1);
    sounds->playSound("menu", 0, 40, 0);
    runtime().step(6);
    // Playback began at 40 ms, and 6 frames at 60 a second add 100 ms.
    EXPECT_EQ(sounds->pauseSound("menu"), 140);
    EXPECT_FALSE(sounds->isPlaying("menu"));

    const auto channel = sounds->resumeSound("menu");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(sounds->getPosition("menu"), 140);
    EXPECT_EQ(channel->volume(), 0.5);
    EXPECT_EQ(sounds->resumeSound("never loaded"), nullptr);
}

TEST_F(SoundsManagerTest, TellsTheQuietestAudibleVolume) {
    EXPECT_EQ(sounds->getVolume("pop"), -1);
    sounds->playSound("pop");
    sounds->playSound("pop", 0.5);
    sounds->playSound("pop", 0.7);
    // The lowest of 0.9, 0.5 and 0.7 belongs to the middle play, so neither the first nor the
    // latest channel alone would give this answer.
    EXPECT_EQ(sounds->getVolume("pop"), 0.5);
    sounds->muteSound(true, "pop");
    EXPECT_EQ(sounds->getVolume("pop"), 0);
}

TEST_F(SoundsManagerTest, UnloadingAndDestroyingForgetSounds) {
    sounds->playSound("pop");
    EXPECT_TRUE(sounds->unloadSound("pop"));
    EXPECT_FALSE(sounds->isPlaying("pop"));
    EXPECT_EQ(sounds->getSound("pop"), nullptr);
    EXPECT_FALSE(sounds->unloadSound("pop"));
    EXPECT_TRUE(sounds->isMute(SoundsManager::SOUNDS_CATEGORY) == false);

    const auto music = sounds->playSound("menu", 0, 0, 0);
    sounds->destroy();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(sounds->getSound("menu"), nullptr);
    EXPECT_TRUE(sounds->addCategory("menu", {}));
}

TEST_F(SoundsManagerTest, StreamsAskForTheSoundsRevision) {
    KeptStatics kept;
    // Has to come before the assignment, so that the value kept is the one from before the test.
    kept.keep(SoundsManager::SOUNDS_REV);
    SoundsManager::SOUNDS_REV = 7;
    sounds->loadSound("revised", "/menu.mp3");
    EXPECT_EQ(sounds->getSound("revised")->path, "./menu.mp3?rev=7");
    // The revision is part of the path but does not keep the file "/menu.mp3" from being found.
    EXPECT_NE(sounds->playSound("revised"), nullptr);
    EXPECT_EQ(sounds->getSound("pop")->path, "");
    EXPECT_FALSE(sounds->loadSound("empty", Ref<Sound>()));
}

} // namespace
} // namespace lumbrook
