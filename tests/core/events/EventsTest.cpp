/*
 * Compares the reserved event names with fixed strings, then sends a screen event through a real
 * EventDispatcher to a listener. What the listener hears goes into a list that is read straight
 * after the dispatches, with no frame stepped, so dispatch has to call its listeners before it
 * returns.
 */
#include "core/events/PanelEvent.h"
#include "core/events/ScreenEvent.h"
#include "core/events/ServiceEvent.h"
#include "platform/runtime/EventDispatcher.h"

#include <gmock/gmock.h>

namespace lumbrook {
namespace {

// Names that nothing sends yet, kept so that no other event takes them.
TEST(Events, TheReservedTypesKeepTheirNames) {
    const std::pair<std::string_view, std::string_view> reserved[] = {
        {ScreenEvent::ON_INDICATOR_SHOW.name, "onIndicatorShow"},
        {ScreenEvent::ON_INDICATOR_HIDE.name, "onIndicatorHide"},
        {ScreenEvent::POP_SCREEN.name, "popScreen"},
        {PanelEvent::ON_STAGE_RESIZE.name, "onStageResize"},
        {ServiceEvent::ON_SUCCESS.name, "onSuccess"},
        {ServiceEvent::ON_FAIL.name, "onFail"},
    };
    for (const auto& [name, expected] : reserved)
        EXPECT_EQ(name, expected);
}

TEST(Events, AScreenEventCarriesWhatItIsGivenAndDefaultsTheRest) {
    const ScreenEvent plain;
    EXPECT_EQ(plain.screenName, "");
    EXPECT_FALSE(plain.fading);
    EXPECT_EQ(plain.delay, 0);
    EXPECT_FALSE(plain.screen);
    EXPECT_EQ(plain.vBoundsCode, 0);
    EXPECT_EQ(plain.hBoundsCode, 0);

    const auto dispatcher = make<EventDispatcher>();
    const auto listener = make<EventDispatcher>();
    std::vector<std::string> heard;
    // One string holds the values of a call, so the final comparison covers both what was carried
    // and how often the listener ran.
    dispatcher->on(ScreenEvent::POP_SCREEN, listener.get(), [&heard](const ScreenEvent& event) {
        heard.push_back(fmt::format("{} {} {} {} {}", event.screenName, event.fading, event.delay, event.vBoundsCode,
                                    event.hBoundsCode));
    });
    dispatcher->dispatch(
        ScreenEvent::POP_SCREEN,
        {.screenName = "mapScreen", .fading = true, .delay = 0.5, .vBoundsCode = -1, .hBoundsCode = 1});
    // The listener is registered for POP_SCREEN alone, so this event must leave the list at one
    // entry.
    dispatcher->dispatch(ScreenEvent::ON_INDICATOR_SHOW, {.screenName = "elsewhere"});
    EXPECT_THAT(heard, testing::ElementsAre("mapScreen true 0.5 -1 1"));
}

} // namespace
} // namespace lumbrook
