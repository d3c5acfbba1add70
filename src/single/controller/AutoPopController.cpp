/*
 * Queues what the player sees on arrival and lets it out one event at a time. A level's result is
 * held by registerGameEndData() until showAutoPopElements() gives it to Arrival, which fills the
 * queue that executePendingEvents() then drains.
 */
#include "single/controller/AutoPopController.h"

#include "core/managers/PopUpManager.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/autopop/Arrival.h"
#include "single/controller/autopop/AutoPopRules.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr Duration POLL_INTERVAL = milliseconds(100);

} // namespace

void AutoPopController::registerGameEndData(const GameEndData& gameEndData) {
    gameEndObj = gameEndData;
}

void AutoPopController::showAutoPopElements() {
    Arrival(std::exchange(gameEndObj, {})).queueEvents();
    executePendingEvents();
}

void AutoPopController::clearJustLaunched() {
    launchTimeFlags.reset();
}

bool AutoPopController::showAutoPopupPanel(const std::string& key, int levelNo, bool fbLoginRequired) {
    return AutoPopRules().showAutoPopupPanel(AUTO_POP, key, levelNo, fbLoginRequired);
}

bool AutoPopController::isQueued(OpenPanelEvent::Type panel) {
    return std::ranges::count(events, panel.name, &QueuedEvent::type) > 0;
}

void AutoPopController::executePendingEvents() {
    if (events.empty())
        return;
    // Set before the check below, so that an open pop-up delays the queue rather than ending it.
    delayedCall(POLL_INTERVAL, {&Context::dispatcher(), [] { executePendingEvents(); }});
    if (Context::popUpManager().panelsNo() > 0)
        return;
    // Taken off the queue before it is sent, so that send() may itself change the queue.
    const QueuedEvent next = std::move(events.front());
    events.pop_front();
    next.send();
}

} // namespace lumbrook
