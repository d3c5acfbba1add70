/*
 * Keeps the boosters with their stock, prices and cooldowns, and carries out their use, purchase
 * and gifting. loadHelpers() has to fill the catalogue before loadUserHelpers() lays the player's
 * stock over it. useHelper() either takes from the stock or buys, and both ways end in activate(),
 * which tells the game. Changes go out as HelperEvents, and store() puts them in the user's
 * record, provided that the stock belongs to the active user. A timer runs the cooldowns down.
 */
#include "single/model/HelpersModel.h"

#include "core/managers/SoundsManager.h"
#include "core/managers/StorageManager.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/events/HelperEvent.h"
#include "single/events/OpenAlertEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/game/RigUtils.h"

namespace lumbrook {

namespace {

constexpr Point NO_CURRENCY_ALERT_OFFSET{0, 10};

HelperVO readRow(const Value& row) {
    // Rows have no field names, only positions: entry 2 becomes "cost", for example. The order
    // here must therefore match the order in the rows.
    constexpr std::array COLUMNS{"name", "type", "cost", "currency", "allowAsGift", "minLevel", "params", "modes"};
    Value fields;
    for (int column = 0; column < std::ssize(COLUMNS); ++column)
        fields.set(COLUMNS[column], row[column]);
    return fromValue<HelperVO>(fields);
}

MessageVO readRequest(const Value& request) {
    return {.requestId = request["id"].toText(),
            .gift = request["data"]["gift"].toText(),
            .quantity = request["data"]["qty"].toInt(),
            .targetName = request["to"]["name"].toText(),
            .targetId = request["to"]["id"].toText(),
            .senderName = request["from"]["name"].textOr("undefined"),
            .senderId = request["from"]["id"].textOr("0")};
}

bool isOfferedIn(const Ref<HelperVO>& helper, std::string_view mode) {
    // A booster without a list of modes is offered in all of them, one with an empty list in none.
    // A null helper, from an unknown name, is not offered.
    return helper && (!helper->modes || std::ranges::count(*helper->modes, mode) > 0);
}

bool isUsable(const HelperVO& helper) {
    // The life gift is ruled out by name, whatever its type; boosters of other types, such as
    // permanent ones, cannot be used up.
    return helper.name != HelpersModel::LIFE_GIFT &&
           (helper.type == HelpersModel::PRE_LEVEL_TYPE || helper.type == HelpersModel::IN_GAME_TYPE ||
            helper.type == HelpersModel::FIXED_GAME_TYPE);
}

void reportUse(const HelperVO& helper, int price, bool localOnly) {
    const bool isInGame = helper.type == HelpersModel::IN_GAME_TYPE;
    // The state of the rig is looked up for in-game boosters and extra moves. For the others, or
    // without a board, both flags are reported as false.
    const RigUtils* rig = isInGame || helper.name == HelpersModel::EXTRA_MOVES ? RigUtils::instance() : nullptr;
    const bool wasRigged = rig && rig->isRigEnabled();
    const bool easyMode = rig && RigUtils::isEasyEnabled;

    StatsController& stats = Context::statsController();
    if (!localOnly)
        stats.helperStat(helper.name, price, true, wasRigged, easyMode);
    // One event for the purchase of the pack, one for the booster used from it.
    if (price > 0 && isInGame)
        stats.helperStat(helper.name, 0, true, wasRigged, easyMode);
    stats.setStatsData(helper.currency == UserModel::CASH_CURRENCY ? StatsController::BUY_AFTER_CASH_PURCHASE
                                                                   : StatsController::BUY_AFTER_COINS_PURCHASE,
                       false);
}

} // namespace

void HelpersModel::setUp() {
    Object::setUp();
    // The first tick counts one second, however long it took to come.
    _timer.start(Stopwatch::TICK_MILLIS, {this, &HelpersModel::tick});
}

void HelpersModel::loadHelpers(const Value& rows) {
    _helpers.clear();
    for (const Value& row : rows.items()) {
        const HelperVO& helper = *_helpers.emplace_back(std::make_shared<HelperVO>(readRow(row)));
        // A row without a cooldown leaves the entry in COOLDOWNS as it was. acceptGift() takes the
        // length from there.
        if (helper.params.coolDown != 0)
            COOLDOWNS[helper.name] = helper.params.coolDown;
    }
}

void HelpersModel::loadUserHelpers(const Value& stock) {
    // Noted before the early return, because store() writes nothing until the user here is the
    // active one, and a player without a saved stock needs saving too.
    _storedFor = Context::storageManager().activeUser();
    if (stock.isNone() || _helpers.empty())
        return;
    for (const Value& entry : stock.items()) {
        // Entries whose name the catalogue does not hold are passed over.
        if (const Ref<HelperVO> helper = getHelper(entry["name"].toText()))
            helper->readFields(entry);
    }
    announceAndWrite();
}

// Hands out the model's own object, not a copy, so a change made through it changes the stock.
// Null for an unknown name.
Ref<HelperVO> HelpersModel::getHelper(std::string_view name) const {
    const auto found = std::ranges::find_if(_helpers, [name](const auto& helper) { return helper->name == name; });
    return found == _helpers.end() ? nullptr : *found;
}

int HelpersModel::getCooldown(std::string_view name) const {
    const Ref<HelperVO> helper = getHelper(name);
    return helper ? helper->cooldown : 0;
}

HelpersModel::Helpers HelpersModel::ofType(std::string_view type) const {
    // The list is a copy that can be thinned out freely, but its entries are still the model's own
    // boosters.
    Helpers helpers = _helpers;
    std::erase_if(helpers, [type](const auto& helper) { return helper->type != type; });
    return helpers;
}

HelpersModel::Helpers HelpersModel::giftHelpers() const {
    Helpers helpers = _helpers;
    std::erase_if(helpers, [](const auto& helper) { return !helper->allowAsGift; });
    return helpers;
}

HelpersModel::Helpers HelpersModel::filterByMode(Helpers helpers, std::string_view mode) const {
    std::erase_if(helpers, [mode](const auto& helper) { return !isOfferedIn(helper, mode); });
    return helpers;
}

std::vector<std::string> HelpersModel::filterByMode(std::vector<std::string> names, std::string_view mode) const {
    // Names that the catalogue does not know are dropped as well.
    std::erase_if(names, [&](const std::string& name) { return !isOfferedIn(getHelper(name), mode); });
    return names;
}

Ref<HelperVO> HelpersModel::getJustUnlockedBooster(int levelNo) const {
    // Holds only for the highest level completed, so replaying an earlier one does not announce
    // its booster again.
    if (levelNo != Context::userModel().maxCompletedLevel())
        return nullptr;
    const auto found = std::ranges::find_if(_helpers, [levelNo](const auto& helper) {
        return helper->minLevel == levelNo && (helper->type == PRE_LEVEL_TYPE || helper->type == IN_GAME_TYPE);
    });
    return found == _helpers.end() ? nullptr : *found;
}

bool HelpersModel::maxReached(std::string_view name) const {
    // Lives are not held as stock, so their limit comes from LivesModel.
    if (name == LIFE_GIFT)
        return Context::livesModel().hasMaximumLives() || Context::livesModel().hasUnlimitedLives();
    const Ref<HelperVO> helper = getHelper(name);
    return helper && helper->amount >= Context::config()["MAX_GIFT_AMOUNT"].toNumber();
}

bool HelpersModel::useHelper(std::string_view name, bool localOnly, bool useNotBuy) {
    const Ref<HelperVO> helper = getHelper(name);
    if (!helper || !isUsable(*helper))
        return false;
    // A booster whose price is 0 at the moment goes through buy() even with some in stock, unless
    // `useNotBuy` asks for the stock.
    if (helper->amount > 0 && (helper->cost > 0 || useNotBuy)) {
        takeFromStock(*helper, localOnly);
        return true;
    }
    if (buy(*helper, localOnly))
        return true;
    // Reached only when the payment fails. An unknown or unusable booster returns false above
    // without an alert.
    Context::dispatcher().dispatch(OpenAlertEvent::NO_CURRENCY_ALERT,
                                   {.initObj = helper->currency, .offset = NO_CURRENCY_ALERT_OFFSET});
    return false;
}

void HelpersModel::takeFromStock(HelperVO& helper, bool localOnly) {
    // Only a booster taken from the stock joins the attempt's list; a bought one does not.
    Context::gameModel().helpersUsed.push_back(helper.name);
    // useHelper() has checked that there is at least one, so this stays at 0 or more.
    --helper.amount;
    Context::gameModel().setActiveHelper(helper.name);
    announceAndWrite();
    if (!localOnly)
        Context::callsMap().useGift(helper.name);
    // The price is 0 because nothing is paid now; activate() still reports the use if the booster
    // has a cost.
    activate(helper, 0, localOnly);
}

bool HelpersModel::buy(HelperVO& helper, bool localOnly) {
    // Read once, so that the charge and the report agree even if a listener changes the cost in
    // between.
    const int price = helper.cost;
    UserModel& user = Context::userModel();
    const bool isPaid = helper.currency == UserModel::CASH_CURRENCY ? user.alterCash(-price, localOnly)
                                                                    : user.alterCoins(-price, localOnly);
    // Nothing has been changed up to here, so a refused payment leaves stock and events untouched.
    if (!isPaid)
        return false;
    Context::soundsManager().playSound("spendCoins");

    // One booster of an in-game pack is used at once, from the stock when the pack brings none.
    int pack = helper.params.amount;
    // An in-game pack of 3 bought with none in stock makes 3, then 2 after the one used now, and
    // `pack` drops to 2 as well. Other types keep the whole pack.
    helper.amount += pack;
    if (helper.type == IN_GAME_TYPE) {
        --helper.amount;
        --pack;
    }
    // A stock never falls below none: an in-game booster bought without a pack would leave a debt, which the next
    // pack bought would pay off in boosters the server counts as the player's.
    helper.amount = std::max(0, helper.amount);
    Context::gameModel().setActiveHelper(helper.name);
    announceAndWrite();
    // The server is told only of the boosters left over from the pack, not of the one being used.
    if (pack > 0)
        Context::callsMap().addHelpers(helper.name, pack);
    activate(helper, price, localOnly);
    return true;
}

void HelpersModel::activate(const HelperVO& helper, int price, bool localOnly) {
    Context::dispatcher().dispatch(HelperEvent::ACTIVATE_HELPER, {.helper = helper.name});
    _helperUsed = true;
    ++_helpersUsed;
    // Looks at the booster's cost, not at the price paid: one from the stock has price 0 and is
    // still reported, while one that costs nothing now is not.
    if (helper.cost != 0)
        reportUse(helper, price, localOnly);
}

void HelpersModel::addPermanentHelper(std::string_view name) {
    const Ref<HelperVO> helper = getHelper(name);
    // A permanent booster is owned once, so a repeated call changes nothing and does not reach the
    // server again.
    if (!helper || helper->type != PERMANENT_TYPE || helper->amount > 0)
        return;
    helper->amount = 1;
    announceAndWrite();
    Context::callsMap().addPermanentHelper(name);
}

void HelpersModel::addLocalGift(std::string_view name, int amount) {
    if (const Ref<HelperVO> helper = getHelper(name)) {
        // Changes the stock and the record in memory only: no event, no write to the file and no
        // call to the server.
        helper->amount += amount;
        store();
    }
}

void HelpersModel::makeSpecialCost(std::string_view name) {
    if (const Ref<HelperVO> helper = getHelper(name); helper && helper->params.specialCost != 0)
        setTemporaryCost(*helper, helper->params.specialCost);
}

void HelpersModel::makeZeroCost(std::string_view name) {
    if (const Ref<HelperVO> helper = getHelper(name))
        setTemporaryCost(*helper, 0);
}

void HelpersModel::setTemporaryCost(HelperVO& helper, int cost) {
    // Goes back to the normal price first, or a second change would take the first one for normal.
    // With 50 cut to 30 and then to 0, the cost returns to 50 before it is saved, so 50 is kept
    // and not 30.
    restoreNormalCost(helper.name);
    // Despite its name, `temporaryCost` holds the normal price while another one applies. It is
    // saved with the booster, whereas `_normalCosts` lasts only for this run.
    helper.temporaryCost = _normalCosts[helper.name] = helper.cost;
    helper.cost = cost;
    store();
    Context::dispatcher().dispatch(HelperEvent::HELPERS_DATA_CHANGE);
}

void HelpersModel::restoreNormalCost(std::string_view name) {
    const Ref<HelperVO> helper = getHelper(name);
    if (!helper)
        return;
    // After an offline start only the stored record remembers the normal price.
    const int saved = _normalCosts[helper->name];
    const int normalCost = saved != 0 ? saved : helper->temporaryCost;
    // Zero in both places means that there is no price to go back to, so the cost stays.
    if (normalCost == 0)
        return;
    helper->cost = normalCost;
    helper->temporaryCost = 0;
    store();
}

void HelpersModel::restoreAllCosts() {
    for (const Ref<HelperVO>& helper : _helpers)
        restoreNormalCost(helper->name);
}

void HelpersModel::registerMessages(const Value& requests) {
    _messages.clear();
    if (requests.isNone())
        return;
    for (const Value& request : requests.items()) {
        // Requests without a gift are no messages for this list.
        if (request["data"]["gift"])
            _messages.push_back(std::make_shared<MessageVO>(readRequest(request)));
    }
    Context::dispatcher().dispatch(HelperEvent::MESSAGES_CHANGE);
}

int HelpersModel::giftsPendingAccept() const {
    // Accepted messages stay in the list until they are answered by sendGiftBack() or replaced by
    // registerMessages(), so they have to be left out here.
    return static_cast<int>(std::ranges::count_if(_messages, [](const auto& message) { return !message->accepted; }));
}

void HelpersModel::acceptGift(const std::string& name, const std::string& requestId) {
    // A message accepted earlier stays accepted, whatever id is given.
    for (const Ref<MessageVO>& message : _messages)
        message->accepted |= message->requestId == requestId;

    // Lives take effect at once through LivesModel. If the catalogue has a row of that name too,
    // the part below also counts it, starts its cooldown and tells the server.
    if (name == LIFE_GIFT)
        Context::livesModel().addLife();
    else if (name == LIFE_REFILL)
        Context::livesModel().refillLives();

    if (const Ref<HelperVO> helper = getHelper(name)) {
        ++helper->amount;
        helper->cooldown = COOLDOWNS[name];
        announceAndWrite();
        Context::callsMap().acceptGift(name, requestId);
    }
    // Lets listeners show the new cooldown now instead of at the next tick.
    Context::dispatcher().dispatch(HelperEvent::COOLDOWN_TICK);
}

void HelpersModel::sendGiftBack(Ref<MessageVO> messageVO) {
    // The parameter holds its own reference, so the message can still be read below after it has
    // left the list.
    std::erase(_messages, messageVO);
    if (messageVO->gift == LIFE_GIFT)
        Context::friendsModel().sendLife({messageVO->senderId});
    else {
        std::vector<std::string> sender{messageVO->senderId};
        Context::callsMap().sendGifts(messageVO->gift, sender);
    }
    Context::dispatcher().dispatch(HelperEvent::MESSAGES_CHANGE);
}

void HelpersModel::tick() {
    const int seconds = _stopwatch.wholeLap();
    // Goes through a copy of the list, because a listener of the event below may reload the
    // catalogue, and that would break a loop over `_helpers`.
    for (const Ref<HelperVO>& helper : Helpers(_helpers)) {
        if (helper->cooldown <= 0)
            continue;
        // A late tick may take off several seconds: 2 left and a lap of 3 give -1, which counts as
        // over just like 0.
        helper->cooldown -= seconds;
        // Updates the record without flushing, so a running cooldown does not write the file every
        // second.
        store();
        Context::dispatcher().dispatch(HelperEvent::COOLDOWN_TICK);
    }
}

void HelpersModel::announceAndWrite() {
    // Announced first, so that changes made by listeners are in the record that is then stored and
    // written.
    Context::dispatcher().dispatch(HelperEvent::HELPERS_DATA_CHANGE);
    store();
    Context::storageManager().flushData();
}

// Keeps the user's entry current, so that whoever writes the file next writes the present stock.
void HelpersModel::store() {
    StorageManager& storage = Context::storageManager();
    // After a change of user `_helpers` still holds the former player's stock until
    // loadUserHelpers() runs. Without this check that stock would end up in the new user's record.
    if (_storedFor != storage.activeUser())
        return;
    // The list is built anew from the whole catalogue each time and replaces the former entry, so
    // nothing has to be merged.
    Value records = Value::list();
    for (const Ref<HelperVO>& helper : _helpers)
        records.push(toValue(*helper));
    storage.userData().set("helpers", std::move(records));
}

} // namespace lumbrook
