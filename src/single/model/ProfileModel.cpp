/*
 * Keeps the player's profile in memory and counts its sales, its map gate and the VIP time down on
 * a repeating timer. loadProfile fills _profile; until then the countdown getters answer 0 and
 * there is nothing to start or store. Changes to the profile end in store(), which puts it into
 * the user's storage entry, and the flush is left to loadProfile or to later writers. When tick()
 * brings a countdown to 0, the matching reset method clears it and tells the listeners, and for
 * the gate also the server.
 */
#include "single/model/ProfileModel.h"

#include "core/managers/ScreensManager.h"

#include "core/managers/StorageManager.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/StatsController.h"
#include "single/events/GameEvent.h"
#include "single/events/MapEvent.h"
#include "single/events/ProductEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/vos/QuestOverData.h"
#include "single/view/GameApp.h"

namespace lumbrook {

namespace {

/// Takes time off a running countdown and announces what is left. True when that ended it.
template <class Countdown>
bool countDown(std::optional<Countdown>& countdown, int seconds, EventType<ProfileEvent> tickEvent) {
    // A countdown that already stands at 0 is passed over, so its end is reported once. A gate
    // left at 0 therefore does not call resetMapLock again on the next tick.
    if (!countdown || countdown->cooldown <= 0)
        return false;
    // Clamped because a lap after a suspension can exceed what is left: 5 seconds left and a lap
    // of 60 give 0, not -55, and the test for the end below still holds.
    const int left = countdown->cooldown = std::max(0, countdown->cooldown - seconds);
    Context::dispatcher().dispatch(tickEvent, {.cooldown = left});
    return left == 0;
}

} // namespace

void ProfileModel::setUp() {
    Object::setUp();
    // The first tick counts one second, however long it took to come.
    _timer.start(Stopwatch::TICK_MILLIS, {this, &ProfileModel::tick});
}

void ProfileModel::loadProfile(const Value& data) {
    _profile = fromValue<ProfileVO>(data);
    // A gate dropped here is not reported to the server, unlike one dropped in loadLocks.
    if (_profile->mapLock && !isAhead(*_profile->mapLock))
        _profile->mapLock.reset();
    // Set before store(), which writes nothing unless the active user is the one remembered here.
    _storedFor = Context::storageManager().activeUser();
    store();
    Context::storageManager().flushData();
}

void ProfileModel::loadLocks(const Value& data) {
    if (!_profile || data.items().empty())
        return;
    // The first entry alone is read. An empty list has returned above and leaves the present gate
    // as it is.
    const auto gate = fromValue<GateCountdown>(data[0]);
    const bool isKept = isAhead(gate);
    _profile->mapLock = isKept ? std::optional(gate) : std::nullopt;
    store();
    // A wait of 0 clears the gate on the server, as resetMapLock does when it opens one.
    if (!isKept)
        Context::callsMap().setMapLock(gate.id, 0);
}

void ProfileModel::loadVipData(const Value& data) {
    vipCooldown = data["cooldownTimer"].toInt();
}

void ProfileModel::enableSpecialSale(const std::string& saleId) {
    // One deal at a time: a running sale of either kind blocks the new one before the server hears
    // of it.
    if (!_profile || isDealActive())
        return;
    Context::callsMap().enableSpecialSale(Value(saleId).toInt());
    const int cooldown = Context::config()["SPECIAL_SALE_COOLDOWN"].toInt();
    _profile->specialSale = {.saleId = saleId, .cooldown = cooldown};
    store();
    Context::dispatcher().dispatch(ProductEvent::SPECIAL_SALE_UPDATED);
    Context::dispatcher().dispatch(ProfileEvent::SALE_COOLDOWN_TICK, {.cooldown = cooldown});
    // The sale has started by now, whatever requireOnline() answers; the answer decides about the
    // panel alone.
    if (requireOnline())
        openPanel(OpenPanelEvent::DEALS_PANEL);
}

void ProfileModel::disableSpecialSale(const std::string& saleId) {
    Context::callsMap().disableSpecialSale(Value(saleId).toInt());
    resetSpecialSale();
}

void ProfileModel::resetSpecialSale() {
    if (!_profile)
        return;
    _profile->specialSale.reset();
    store();
    Context::dispatcher().dispatch(ProductEvent::SPECIAL_SALE_UPDATED);
}

int ProfileModel::getSaleCooldown() const {
    return _profile && _profile->specialSale ? _profile->specialSale->cooldown : 0;
}

std::string ProfileModel::getSaleId() const {
    return _profile && _profile->specialSale ? _profile->specialSale->saleId : "";
}

void ProfileModel::enableProgressiveSale(const std::string& saleId) {
    // Unlike the special sale, this one does not start at all while offline.
    if (!_profile || isDealActive() || !Context::isOnline())
        return;
    DealsModel& deals = Context::dealsModel();
    const int cooldown = deals.progressiveSaleInitCooldown();
    setProgressiveSale(SaleCountdown{.saleId = saleId, .cooldown = cooldown});
    Context::dispatcher().dispatch(ProductEvent::PROGRESSIVE_SALE_UPDATED);
    Context::dispatcher().dispatch(ProfileEvent::PROGRESSIVE_SALE_COOLDOWN_TICK, {.cooldown = cooldown});
    deals.notifyProgressiveSaleShow(deals.progressiveSaleId());
    openPanel(OpenPanelEvent::PROGRESSIVE_SALE_PANEL);
}

void ProfileModel::disableProgressiveSale() {
    Context::dealsModel().disableProgressiveSale();
    resetProgressiveSale();
}

void ProfileModel::resetProgressiveSale() {
    if (!_profile)
        return;
    setProgressiveSale(std::nullopt);
    Context::dispatcher().dispatch(ProductEvent::PROGRESSIVE_SALE_UPDATED);
}

int ProfileModel::getProgressiveSaleCooldown() const {
    return progressiveSale().value_or(SaleCountdown()).cooldown;
}

std::optional<SaleCountdown> ProfileModel::progressiveSale() const {
    return _profile ? _profile->progressiveSale : std::nullopt;
}

void ProfileModel::setProgressiveSale(std::optional<SaleCountdown> sale) {
    if (!_profile)
        return;
    _profile->progressiveSale = std::move(sale);
    store();
}

void ProfileModel::createMapLock(int levelNum) {
    const LockVO* lock = Context::levelsModel().getLockByLevel(levelNum);
    if (!_profile || !lock)
        return;
    _profile->mapLock = {.id = lock->lockNo, .cooldown = lock->cooldown};
    store();
    Context::callsMap().setMapLock(lock->lockNo, lock->cooldown);
}

void ProfileModel::resetMapLock(int price) {
    // getMapLock() is also null when the levels know no lock with the stored id, so such a gate is
    // not opened here.
    if (!getMapLock() || !Context::isOnline())
        return;
    const LockVO lock = *getMapLock();
    if (price > 0) {
        // A gate that the player cannot pay for stays closed, and gives nothing.
        if (!Context::userModel().alterCoins(-price))
            return;
        Context::statsController().helperStat("skip_gate_timeout", price);
    }
    Context::callsMap().setMapLock(lock.lockNo, 0);
    if (price > 0)
        grantGateBoosters(lock);
    // Cleared and stored before the event goes out, so that a listener asking for the gate already
    // finds none.
    _profile->mapLock.reset();
    store();
    Context::dispatcher().dispatch(UserEvent::USER_LOCK_REMOVED, {.price = price, .lockId = lock.lockNo});
}

void ProfileModel::grantGateBoosters(const LockVO& lock) {
    for (const LockVO::Gift& gift : lock.helpers) {
        Context::helpersModel().addLocalGift(gift.name, gift.amount);
        Context::callsMap().addHelpers(gift.name, gift.amount);
        if (Context::screensManager().currentScreenName() == GameApp::GAME_SCREEN)
            Context::dispatcher().dispatch(GameEvent::ACTIVE_BOOSTER);
    }
}

const LockVO* ProfileModel::getMapLock() const {
    return _profile && _profile->mapLock ? Context::levelsModel().getLock(_profile->mapLock->id) : nullptr;
}

int ProfileModel::getMapLockCooldown() const {
    return _profile && _profile->mapLock ? _profile->mapLock->cooldown : 0;
}

bool ProfileModel::isAhead(const GateCountdown& gate) const {
    const LockVO* lock = Context::levelsModel().getLock(gate.id);
    // A gate matters while its level is still to be completed: with a lock at level 20 it holds up
    // to a highest completed level of 19, and is dropped from 20 on.
    return lock && gate.cooldown > 0 && Context::userModel().maxCompletedLevel() < lock->levelNo;
}

void ProfileModel::tick() {
    // Real time rather than one per tick, so the first tick after a suspension can take many
    // seconds off the sales and the gate.
    const int seconds = _stopwatch.wholeLap();
    _elapsedTime += seconds;
    if (_profile) {
        if (countDown(_profile->specialSale, seconds, ProfileEvent::SALE_COOLDOWN_TICK))
            resetSpecialSale();
        if (countDown(_profile->progressiveSale, seconds, ProfileEvent::PROGRESSIVE_SALE_COOLDOWN_TICK))
            resetProgressiveSale();
        // A wait that ends offline leaves the gate closed at 0 until it is opened by other means.
        if (countDown(_profile->mapLock, seconds, ProfileEvent::MAP_LOCK_COOLDOWN_TICK))
            resetMapLock();
        store();
    }
    tickVip();
    Context::dispatcher().dispatch(ProfileEvent::TICK);
}

void ProfileModel::tickVip() {
    // Takes one off per tick, whatever the lap was. The alert comes on the tick that goes from 1
    // to 0, and a value of 0 or less stays as it is.
    if (vipCooldown <= 0 || --vipCooldown > 0)
        return;
    openAlert(OpenAlertEvent::QUEST_OVER_ALERT,
              QuestOverData{.questType = GameModel::QUEST_VIP_LOUNGE, .timeUp = true});
    Context::dispatcher().dispatch(MapEvent::UPDATE_BUTTONS);
}

// Keeps the user's entry current, so that whoever writes the file next writes the present countdowns.
void ProfileModel::store() {
    StorageManager& storage = Context::storageManager();
    // After a change of user the profile in memory still belongs to the earlier one until
    // loadProfile runs, and writing it would overwrite the new user's entry.
    if (_storedFor != storage.activeUser())
        return;
    Value stored = toValue(_profile);
    // The gate goes with a copy of its lock, which a load does not read back.
    if (const LockVO* lock = getMapLock())
        stored.edit("mapLock").set("lock", toValue(*lock));
    storage.userData().set("profile", std::move(stored));
}

} // namespace lumbrook
