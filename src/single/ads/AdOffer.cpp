/*
 * Puts the advert button on a panel when its placement can play now; a tap asks the AdManager for
 * the advert, and the outcome event picks the callback to run.
 */
#include "single/ads/AdOffer.h"

#include "single/ads/AdManager.h"
#include "single/ads/event/AdEvent.h"
#include "single/controller/Context.h"

namespace lumbrook {

namespace {

void watch(const AdOffer& offer, Button* button) {
    const auto listen = [button](EventType<AdEvent> outcome, const Action& action) {
        Context::dispatcher().on(outcome, button, [button, action] {
            // Both listeners belong to the button, so the first outcome removes the pair and the
            // other callback cannot follow it.
            Context::dispatcher().off(button);
            action();
        });
    };
    button->visible = false;
    // Listening starts before the request, because a placement without adshow is announced inside
    // tryToShowAd itself.
    listen(AdEvent::AD_SHOWN, offer.onShown);
    listen(AdEvent::AD_DISMISSED, offer.onDismissed);
    Context::adManager().tryToShowAd(offer.placement);
}

} // namespace

std::string AdOffer::awardLabel(std::string_view placement, std::string_view award) {
    const Ref<AdTriggerVO> trigger = Context::adManager().getTriggerByName(placement);
    const AdTriggerVO::Award* found = trigger ? trigger->getAwardDataByName(award) : nullptr;
    return found ? "+" + std::to_string(found->amount) : "";
}

void AdOffer::addTo(const ViewBuilder& ui) const {
    const AdManager& adverts = Context::adManager();
    if (label.empty() || !adverts.active() || !adverts.isAdReadyForTrigger(placement))
        return;
    Button* button = ui.button("btnAdvFree", "btnAdvFree", {}, label).get();
    // The tap comes after addTo has returned, so the action keeps its own copy of the offer.
    button->action = {button, [offer = *this, button] { watch(offer, button); }};
}

} // namespace lumbrook
