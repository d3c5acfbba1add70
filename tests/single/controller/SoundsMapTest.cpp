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
    file->userData().set("music", false);
    file->userData().set("sounds", false);
    file->flushData();
    start();
    runtime().step(2);
    const SoundsManager& sounds = Context::soundsManager();
    EXPECT_TRUE(sounds.isMute(SoundsMap::MENU_MUSIC) && sounds.isMute(SoundsManager::BUTTON_SOUND));

    Context::dispatcher().dispatch(SoundEvent::TOGGLE_MUSIC);
    EXPECT_TRUE(sounds.isPlaying(SoundsMap::MENU_MUSIC) && !sounds.isMute(SoundsMap::MENU_MUSIC));
    EXPECT_EQ(usersFile()->userData()["music"], true);
    EXPECT_EQ(usersFile()->userData()["sounds"], false);

    Context::dispatcher().dispatch(GameEvent::START_GAME);
    EXPECT_TRUE(sounds.isPlaying(SoundsMap::GAME_MUSIC) && !sounds.isPlaying(SoundsMap::MENU_MUSIC));
    Context::dispatcher().dispatch(GameEvent::END_GAME);
    EXPECT_TRUE(sounds.isPlaying(SoundsMap::MENU_MUSIC) && !sounds.isPlaying(SoundsMap::GAME_MUSIC));
}

} // namespace
} // namespace lumbrook
