/*
 * Checks that the music and the button sounds follow the stored settings, the toggle event and the
 * beginning and end of a level. The settings lie in the user's record, so a case writes them
 * there, then starts the game or calls loadSounds, and steps a few frames before it reads the
 * state of the sounds.
 */
#include "single/controller/SoundsMap.h"
#include "core/events/SoundEvent.h"
#include "core/managers/SoundsManager.h"
#include "single/events/GameEvent.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using SoundsMapTest = GameTest;

TEST_F(SoundsMapTest, TheMusicFollowsTheLevelAndTheStoredSettings) {
    prepare(1);
    const Ref<StorageManager> file = usersFile();
    // Both are off before the start, so the toggle below can be seen to turn on the music alone.
    file->userData().set("music", false);
    file->userData().set("sounds", false);
    file->flushData();
    start();
    runtime().step(2);
    const SoundsManager& sounds = Context::soundsManager();
    EXPECT_TRUE(sounds.isMute(SoundsMap::MENU_MUSIC) && sounds.isMute(SoundsManager::BUTTON_SOUND));

    Context::dispatcher().dispatch(SoundEvent::TOGGLE_MUSIC);
    EXPECT_TRUE(sounds.isPlaying(SoundsMap::MENU_MUSIC) && !sounds.isMute(SoundsMap::MENU_MUSIC));
    // Read from the users file and not from the running game: the toggle has to store the new
    // choice.
    EXPECT_EQ(usersFile()->userData()["music"], true);
    EXPECT_EQ(usersFile()->userData()["sounds"], false);

    Context::dispatcher().dispatch(GameEvent::START_GAME);
    EXPECT_TRUE(sounds.isPlaying(SoundsMap::GAME_MUSIC) && !sounds.isPlaying(SoundsMap::MENU_MUSIC));
    Context::dispatcher().dispatch(GameEvent::END_GAME);
    EXPECT_TRUE(sounds.isPlaying(SoundsMap::MENU_MUSIC) && !sounds.isPlaying(SoundsMap::GAME_MUSIC));
}

TEST_F(SoundsMapTest, EachLoadAppliesThePlayersSettingsWhole) {
    prepare(1);
    start();
    runtime().step(2);
    const SoundsManager& sounds = Context::soundsManager();
    // As a logout and a login bring another player's record.
    for (const bool isOn : {false, true, false}) {
        // Off, on and off again goes through both directions, so a mute left over from the record
        // before would show.
        Context::storageManager().userData().set("music", isOn);
        Context::storageManager().userData().set("sounds", isOn);
        Context::soundsMap().loadSounds();
        runtime().step(2);
        EXPECT_EQ(sounds.isMute(SoundsMap::MENU_MUSIC), !isOn) << isOn;
        EXPECT_EQ(sounds.isMute(SoundsManager::BUTTON_SOUND), !isOn) << isOn;
        EXPECT_EQ(Context::soundsMap().musicActive(), isOn);
        // With the settings on, the menu music must also be playing. With them off, just the mute
        // is checked.
        EXPECT_TRUE(!isOn || sounds.isPlaying(SoundsMap::MENU_MUSIC));
    }
}

} // namespace
} // namespace lumbrook
