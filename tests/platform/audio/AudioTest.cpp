/*
 * Tests sounds and streams through SDL drivers that need no sound card: one that does not exist
 * and SDL's own "dummy". Each test opens its own audio and checks the channel handles that play
 * returns.
 */
#include "platform/audio/Audio.h"

#include "platform/runtime/Runtime.h"
#include "support/WavFile.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

Ref<Audio> openWithDriver(const char* driver) {
    // SDL looks at this variable when its audio starts, so it has to be set before openAudio.
    setenv("SDL_AUDIODRIVER", driver, true);
    return openAudio();
}

TEST(Audio, WithoutADevicePlaysSilently) {
    Runtime frames;
    const auto channel = openWithDriver("none-such")->loadEffect(silentWav(1))->play(1, 0, 1);
    EXPECT_TRUE(channel->isPlaying());
    frames.step(FRAMES_PER_SECOND);
    EXPECT_FALSE(channel->isPlaying());
}

TEST(Audio, ChannelsRunOutAndAnOldHandleCannotStopItsSuccessor) {
    const auto audio = openWithDriver("dummy");
    const auto effect = audio->loadEffect(silentWav(1));
    std::vector<Ref<SoundChannel>> channels;
    while (const auto channel = effect->play(1, 0, Sound::ENDLESS)) {
        channels.push_back(channel);
        // Ends the test if play never runs out of channels, as the loop would then go on for good.
        ASSERT_LT(channels.size(), 100U);
    }
    channels.front()->stop();
    const auto successor = effect->play(1, 40, Sound::ENDLESS);
    ASSERT_TRUE(successor);
    // The successor got the room that this handle gave up, so a second stop must not reach it.
    channels.front()->stop();
    EXPECT_FALSE(channels.front()->isPlaying());
    EXPECT_TRUE(successor->isPlaying());
}

TEST(Audio, StreamsStopIndependentlyThoughTheyShareOneVoice) {
    const auto audio = openWithDriver("dummy");
    const auto play = [&] { return audio->loadStream(silentWav(2))->play(0.5, 50, Sound::ENDLESS); };
    const auto menu = play();
    const auto game = play();
    menu->stop();
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(game->isPlaying());

    const auto fire = play();
    fire->stop();
    EXPECT_TRUE(game->isPlaying());

    EXPECT_FALSE(audio->loadStream("no sound")->play(1, 0, 1));
    EXPECT_FALSE(audio->loadEffect("no sound")->play(1, 0, 1));
    EXPECT_TRUE(game->isPlaying());
}

} // namespace
} // namespace lumbrook
