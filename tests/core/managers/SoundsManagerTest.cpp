#include "core/managers/SoundsManager.h"

#include "platform/audio/Audio.h"
#include "platform/data/Zip.h"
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
        sounds->playSound("too early");
        sounds->loadSoundsPackage("/bank.zip", {}, json::parse(R"({"pop":{"volume":0.9},"pot":{"synch":true}})"));
        runtime().step();
    }

    Ref<SoundsManager> sounds = make<SoundsManager>();
};

TEST_F(SoundsManagerTest, OverlappingPlaysGetQuieterUnlessTheSoundIsSynchronized) {
    for (const double volume : {0.9, 0.87, 0.84})
        EXPECT_NEAR(sounds->playSound("pop")->volume(), volume, 1e-9);
    EXPECT_EQ(sounds->playSound("pop", 0.3)->volume(), 0.3);
    EXPECT_EQ(sounds->playSound("pot"), sounds->playSound("pot"));

    runtime().step(FRAMES_PER_SECOND);
    EXPECT_FALSE(sounds->isPlaying("pop"));
    EXPECT_EQ(sounds->playSound("pop")->volume(), 0.9);
}

TEST_F(SoundsManagerTest, MutedMusicRunsOnSilentlyAndMutedEffectsDoNotStart) {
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
    EXPECT_TRUE(sounds->loadSound("lost", "/lost.mp3"));
    EXPECT_EQ(sounds->playSound("lost"), nullptr);
    EXPECT_EQ(sounds->playSound("unlisted"), nullptr);
    sounds->loadSoundsPackage("/menu.mp3", {sounds, [] { ADD_FAILURE() << "A broken bank completed"; }});
    runtime().step();
    EXPECT_THAT(runtime().missing().at(Content::Sound), testing::ElementsAre("/menu.mp3", "lost", "unlisted"));
}

} // namespace
} // namespace lumbrook
