#include "single/ads/AdManager.h"

#include "platform/tween/Tween.h"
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

constexpr double INIT_RETRY_SECONDS = 1;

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

AdManager::AdManager(AdapterMaker makeAdapter) : _makeAdapter(std::move(makeAdapter)) {
    if (!_makeAdapter)
        _makeAdapter = [] { return Ref<IAdAdapter>(make<MediationAdapter>()); };
}

void AdManager::onDispose() {
    if (_adAdapter)
        _adAdapter->dispose();
    Object::onDispose();
}

void AdManager::loadConfig(const Value& placements) {
    if (!_initialized)
        return;
    _config = placements;
    if (!placements.isNone()) {
        _active = true;
        _triggers.clear();
        for (const Value& record : placements.items()) {
            std::string name = record["name"].toText();
            _triggers[name] = std::make_shared<AdTriggerVO>(name, record);
        }
        Context::dispatcher().on(ProfileEvent::TICK, this, &AdManager::onTick);
    }
    createAdapter();
}

// Each load brings an adapter of its own, except that the one already started stays: the network reports to the
// adapter that started it, so a new one would leave every later advert unanswered.
void AdManager::createAdapter() {
    if (_adAdapter && _isAdapterStarted)
        return;
    if (_adAdapter)
        _adAdapter->dispose();
    _adAdapter = _makeAdapter();
    _adAdapter->initialize(*this, true);
}

void AdManager::init() {
    if (_config.items().empty() || !_adAdapter) {
        delayedCall(seconds(INIT_RETRY_SECONDS), {this, &AdManager::init});
        return;
    }
    _isAdapterStarted = true;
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
    if (!_adAdapter || !trigger)
        return false;
    if (trigger->position == AdTriggerVO::REWARDED && !_adAdapter->isRewardedReady())
        return false;
    if (trigger->position == AdTriggerVO::INTERSTITIAL && !_adAdapter->isInterstitialReady())
        return false;
    return trigger->isAvailable();
}

void AdManager::tryToShowAd(std::string_view name) {
    if (!_adAdapter)
        return;
    _activatedTriggerData = getTriggerByName(name);
    // A name without a placement has no record to read: it is settled as a dismissal, so that its asker is not left
    // waiting with its button gone.
    if (!_activatedTriggerData)
        userDismissedAd();
    else if (!_activatedTriggerData->adshow)
        commit(_activatedTriggerData);
    else if (!_adAdapter->hasAskedUserConsent())
        _adAdapter->askUserConsent();
    else if (_activatedTriggerData->position == AdTriggerVO::REWARDED)
        _adAdapter->showAd();
    else if (_activatedTriggerData->position == AdTriggerVO::INTERSTITIAL)
        _adAdapter->showInterstitial();
}

void AdManager::startTriggerToWait(std::string_view name) {
    if (const Ref<AdTriggerVO> trigger = getTriggerByName(name)) {
        trigger->resetCooldown();
        trigger->increaseCap();
    }
}

void AdManager::rewardUserForWatching() {
    const Ref<AdTriggerVO> trigger = _activatedTriggerData;
    // A report with no request open, or one already settled, has no placement to grant or count: it grants nothing
    // and is told as a dismissal.
    if (!trigger) {
        userDismissedAd();
        return;
    }
    startTriggerToWait(trigger->name);
    Context::statsController().adShown(*trigger);
    std::ranges::for_each(trigger->awards, grant);
    Context::callsMap().commitAdPlacement(trigger->name);
    announceShown(trigger);
}

void AdManager::commit(Ref<AdTriggerVO> trigger) {
    Context::callsMap().commitAdPlacement(trigger->name);
    startTriggerToWait(trigger->name);
    announceShown(trigger);
}

// Announced, and then settled.
void AdManager::announceShown(Ref<AdTriggerVO> trigger) {
    Context::dispatcher().dispatch(AdEvent::AD_SHOWN, {.triggerData = std::move(trigger)});
    _activatedTriggerData = nullptr;
}

void AdManager::userDismissedAd() {
    Context::dispatcher().dispatch(AdEvent::AD_DISMISSED, {.triggerData = _activatedTriggerData});
    _activatedTriggerData = nullptr;
}

void AdManager::commonVideoDismissAfterShow() {
    Context::dispatcher().dispatch(AdEvent::AD_COMMON_DISMISSED, {.triggerData = _activatedTriggerData});
}

} // namespace lumbrook
