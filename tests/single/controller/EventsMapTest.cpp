/*
 * Checks that the events router throws when it is made without a dispatcher, and that two ids, one
 * for an alert and one for a panel, open instances of their own classes after a start.
 */
#include "single/controller/EventsMap.h"
#include "core/managers/PopUpManager.h"
#include "single/controller/Navigation.h"
#include "single/view/alerts/shop/AwardCoinAlert.h"
#include "single/view/panels/ProfilePanel.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using EventsMapTest = GameTest;

TEST_F(EventsMapTest, ARouterWithoutADispatcherStopsTheStart) {
    prepare();
    // The matcher runs the lambda itself and catches what the construction throws; the message
    // must equal this text exactly, prefix included.
    EXPECT_THAT([] { make<EventsMap>(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("EventsManager: Invalid dispatcher")));
}

// Nothing on a phone asks for these two, yet their ids open their own classes.
TEST_F(EventsMapTest, TheUnusedIdsOpenTheirOwnClasses) {
    start(3);
    openAlert(OpenAlertEvent::AWARD_COIN_ALERT);
    openPanel(OpenPanelEvent::PROFILE_PANEL);
    EXPECT_NE(Context::popUpManager().getPanel<AwardCoinAlert>(), nullptr);
    EXPECT_NE(Context::popUpManager().getPanel<ProfilePanel>(), nullptr);
    EXPECT_THAT(openPanels(), testing::ElementsAre("awardCoinAlert", "profilePanel"));
}

} // namespace
} // namespace lumbrook
