#include "single/ads/AdOffer.h"

#include "core/ui/ViewBuilder.h"
#include "single/ads/AdManager.h"
#include "single/ads/event/AdEvent.h"
#include "single/controller/Context.h"

namespace lumbrook {

bool AdOffer::isReady(std::string_view placement) {
    const AdManager& ads = Context::adManager();
    return ads.active() && ads.isAdReadyForTrigger(placement);
}

void AdOffer::watch(Ptr<Object> owner, std::string_view placement, Action onShown, Action onDismissed) {
    const auto listen = [owner](EventType<AdEvent> outcome, Action action) {
        Context::dispatcher().on(outcome, owner.get(), [owner, action] {
            Context::dispatcher().off(AdEvent::AD_SHOWN, owner.get());
            Context::dispatcher().off(AdEvent::AD_DISMISSED, owner.get());
            action();
        });
    };
    listen(AdEvent::AD_SHOWN, std::move(onShown));
    listen(AdEvent::AD_DISMISSED, std::move(onDismissed));
    Context::adManager().tryToShowAd(placement);
}

std::string AdOffer::awardLabel(std::string_view placement, std::string_view award) {
    const Ref<AdTriggerVO> trigger = Context::adManager().getTriggerByName(placement);
    const AdTriggerVO::Award* found = trigger ? trigger->getAwardDataByName(award) : nullptr;
    return found ? "+" + std::to_string(found->amount) : "";
}

bool AdOffer::addButton(const ViewBuilder& ui, const std::string& placement, std::string label, Action onShown) {
    if (label.empty() || !isReady(placement))
        return false;
    Button* button = ui.button("btnAdvFree", "btnAdvFree", {}, std::move(label)).get();
    button->action = {button, [button, placement, onShown] {
                          button->visible = false;
                          watch(button, placement, onShown);
                      }};
    return true;
}

} // namespace lumbrook
