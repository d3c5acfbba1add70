/*
 * Buys the mystery box in a running level and checks when it is charged and when the level goes
 * on. offer() puts a one-booster rule into the config and opens the panel, buy() presses its
 * button, and step() carries the prize to its arrival. While the box is open the shooting is
 * disabled, so each way out has to enable it again.
 */
#include "core/ui/Button.h"
#include "platform/data/Json.h"
#include "single/model/UserModel.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

class MysteryBoxTest : public LevelTest {
protected:
    static constexpr int COST = 45;
    static constexpr int FRAMES_TO_ARRIVAL = 190;

    MysteryBoxTest() { play({"1 1 2"}); }

    static int coins() { return Context::userModel().coins(); }

    /// Opens a box that holds only one booster.
    static Ref<Panel> offer(const char* booster, double weight = 1) {
        const Value weights = Value::object({{booster, Value::list({weight, weight, weight})}});
        Value config = Context::config();
        config.set("NEED_BOOST_CHANCE",
                   Value::list({Value::object({{"cost", COST}, {"timeout", 1}, {"helpers", weights}})}));
        Context::registerConfig(config);
        openPanel(OpenPanelEvent::NEED_BOOST_PANEL);
        return Context::popUpManager().panels().back();
    }

    static void buy(const Ref<Panel>& panel) { as<Button>(panel->childByName("buyButton"))->action(); }
};

TEST_F(MysteryBoxTest, IsPaidForOnArrivalAndGivesNothingUnpaid) {
    Context::userModel().alterCoins(2 * COST - coins());
    buy(offer("extraMoves_2"));
    // After 188 frames the balance is still 90; after 218 it is 45.
    step(FRAMES_TO_ARRIVAL - 2);
    EXPECT_EQ(coins(), 2 * COST);
    step(30);
    EXPECT_EQ(coins(), COST);
    EXPECT_EQ(game().bubblesLeft(), 22);

    buy(offer("extraMoves_2"));
    step(FRAMES_TO_ARRIVAL - 20);
    // Leaves 44 coins while the prize is on its way, one short of the cost. The box is then
    // neither charged nor delivered.
    Context::userModel().alterCoins(-1);
    step(60);
    EXPECT_EQ(coins(), COST - 1);
    EXPECT_EQ(game().bubblesLeft(), 22);
}

TEST_F(MysteryBoxTest, ResumesTheLevelWithoutAChargeWhenItIsEmptyOrIgnored) {
    const int before = coins();
    // A weight of 0.009 is too small to put even one rocket into the draw, and "smash" yields
    // nothing here at full weight.
    for (const auto& [booster, weight] : {std::pair{"rocket", 0.009}, {"smash", 1.0}}) {
        const auto panel = offer(booster, weight);
        EXPECT_TRUE(ShootSystem::instance()->disabled());
        buy(panel);
        EXPECT_TRUE(panel->isClosing()) << booster;
        EXPECT_FALSE(ShootSystem::instance()->disabled());
    }
    offer("rocket");
    step(FRAMES_TO_ARRIVAL + 10);
    EXPECT_THAT(openPanels(), testing::IsEmpty());
    EXPECT_FALSE(ShootSystem::instance()->disabled());
    EXPECT_EQ(coins(), before);
}

} // namespace
} // namespace lumbrook
