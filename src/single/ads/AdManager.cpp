#include "single/ads/AdManager.h"

#include "single/ads/adapter/MediationAdapter.h"
#include "single/ads/event/AdEvent.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/events/ProfileEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

// The server grants the same when it hears of the placement.
void grant(const AdTriggerVO::Award& award) {
    if (award.name == UserModel::COINS_CURRENCY)
        Context::userModel().alterCoins(award.amount, true);
    else if (award.name == HelpersModel::LIFE_GIFT)
        Context::livesModel().alterLives(std::max(1, award.amount));
    else if (award.type == "helper")
        Context::helpersModel().addLocalGift(award.name, award.amount);
}

} // namespace

void AdManager::setUp() {
    Object::setUp();
    _adAdapter = make<MediationAdapter>(*this);
}

void AdManager::onDispose() {
    _adAdapter->dispose();
    Object::onDispose();
}

void AdManager::loadConfig(const Value& placements) {
    if (!_isSwitchedOn || placements.isNone())
        return;
    _isActive = true;
    _triggers.clear();
    for (const Value& record : placements.items())
        _triggers[record["name"].toText()] = std::make_shared<AdTriggerVO>(record);
    Context::dispatcher().on(ProfileEvent::TICK, this, &AdManager::onTick);
    if (_isStartWanted)
        init();
}

void AdManager::init() {
    _isStartWanted = true;
    if (!_triggers.empty())
        _adAdapter->init();
}

void AdManager::onTick() {
    for (const auto& [name, trigger] : _triggers)
        trigger->updateCooldown();
}

Ref<AdTriggerVO> AdManager::getTriggerByName(std::string_view name) const {
    const auto found = _triggers.find(name);
    return found == _triggers.end() ? nullptr : found->second;
}

bool AdManager::isAdReadyForTrigger(std::string_view name) const {
    const Ref<AdTriggerVO> trigger = getTriggerByName(name);
    return trigger && trigger->isAvailable() && (!trigger->kind() || _adAdapter->isReady(*trigger->kind()));
}

void AdManager::tryToShowAd(std::string_view name) {
    const Ref<AdTriggerVO> trigger = getTriggerByName(name);
    _requested = name;
    if (!trigger)
        userDismissedAd();
    else if (!trigger->adshow)
        commit(*trigger);
    else if (const auto kind = trigger->kind())
        _adAdapter->show(*kind);
}

void AdManager::rewardUserForWatching() {
    const Ref<AdTriggerVO> trigger = getTriggerByName(_requested);
    if (!trigger) {
        userDismissedAd();
        return;
    }
    trigger->startWaiting();
    Context::statsController().adShown(*trigger);
    std::ranges::for_each(trigger->awards, grant);
    Context::callsMap().commitAdPlacement(trigger->name);
    announceShown();
}

void AdManager::commit(AdTriggerVO& trigger) {
    Context::callsMap().commitAdPlacement(trigger.name);
    trigger.startWaiting();
    announceShown();
}

// Settled before it is announced, so that a request made on hearing it is not taken for settled as well.
void AdManager::announceShown() {
    _requested.clear();
    Context::dispatcher().dispatch(AdEvent::AD_SHOWN);
}

void AdManager::userDismissedAd() {
    _requested.clear();
    Context::dispatcher().dispatch(AdEvent::AD_DISMISSED);
}

} // namespace lumbrook
