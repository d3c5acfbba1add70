/*
 * Builds a progressive sale bar without a network and drives it through the shared dispatcher,
 * checking visibility and timer text after each event. The sale is held by the profile model, so
 * it is set before the bar is made.
 */
#include "platform/display/TextField.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"
#include "single/events/ProductEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/model/ProfileModel.h"
#include "single/view/bars/sales/ProgressiveSaleBar.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using SaleBarsTest = GameTest;

Ref<TextField> timerOf(const Sprite& bar) {
    return as<TextField>(bar.childByName("txtTimer"));
}

TEST_F(SaleBarsTest, TheProgressiveBarCountsFromItsFirstTickAndHidesOfflineOrAtTheEnd) {
    start(20);
    ProfileModel& profile = Context::profileModel();
    profile.setProgressiveSale(SaleCountdown{.saleId = "spring", .cooldown = 600});
    services().network->setCondition(Network::Condition::Down);

    const auto bar = make<ProgressiveSaleBar>();
    // Built offline, the bar shows the sale at once with no time on it: the network is looked at from the first tick.
    EXPECT_TRUE(bar->visible);
    EXPECT_EQ(timerOf(*bar)->text(), "");

    // One tick hides the bar for want of a network and still fills in the time: 600 seconds read
    // as 10:00.
    Context::dispatcher().dispatch(ProfileEvent::PROGRESSIVE_SALE_COOLDOWN_TICK);
    EXPECT_FALSE(bar->visible);
    EXPECT_EQ(timerOf(*bar)->text(), "10:00");

    services().network->setCondition(Network::Condition::Up);
    Context::dispatcher().dispatch(ProductEvent::PROGRESSIVE_SALE_UPDATED);
    EXPECT_TRUE(bar->visible);

    // With the network up again, the missing sale is what hides the bar.
    profile.setProgressiveSale(std::nullopt);
    Context::dispatcher().dispatch(ProfileEvent::PROGRESSIVE_SALE_COOLDOWN_TICK);
    EXPECT_FALSE(bar->visible);
    bar->dispose();
}

} // namespace
} // namespace lumbrook
