#include "single/events/GameEvent.h"
#include "single/model/ProfileModel.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {
namespace {

struct GateBoostersTest : LevelScreenTest {
    /// Opens the first gate (at level 46, two boosters with a paid opening) for that price, and counts what the board
    /// was told of its boosters while the gate still stood.
    static int boosterNews(int price) {
        int heard = 0;
        const auto listener = make<Object>();
        Context::dispatcher().on(GameEvent::ACTIVE_BOOSTER, listener.get(), [&heard] {
            ++heard;
            EXPECT_TRUE(Context::profileModel().getMapLock()) << "the gate opens only once its boosters are handed out";
        });
        ProfileModel& profile = Context::profileModel();
        profile.createMapLock(46);
        EXPECT_TRUE(profile.getMapLock());
        profile.resetMapLock(price);
        EXPECT_FALSE(profile.getMapLock());
        Context::dispatcher().off(listener.get());
        return heard;
    }
};

TEST_F(GateBoostersTest, APaidGateTellsTheBoardOfEachBoosterOnlyOnTheGameScreen) {
    define({"1"});
    setCoins(1000);
    EXPECT_EQ(boosterNews(150), 0) << "on the map";
    const int rockets = helper("rocket").amount;

    play({"1 1"});
    EXPECT_EQ(boosterNews(150), 2);
    EXPECT_EQ(helper("rocket").amount, rockets + 1);
    EXPECT_EQ(boosterNews(0), 0) << "an opening with time";
}

} // namespace
} // namespace lumbrook
