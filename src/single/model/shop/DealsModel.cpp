/*
 * Keeps the server's terms of the progressive sale and decides whether the sale may start. Terms
 * arrive through loadProgressiveSaleData(), which passes the countdown to the profile and then
 * announces the update. The enable event, heard once setUp() has run, makes the model check its
 * conditions and ask the profile to start the sale.
 */
#include "single/model/shop/DealsModel.h"

#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/events/ProductEvent.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/shop/ProductsModel.h"

namespace lumbrook {

namespace {

// Counted down from the highest level with failures: if that is 40, levels 38, 39 and 40 are
// looked at and 37 is not.
constexpr int FRONTIER_LEVELS = 3;

/// Whether one of the highest levels that the player has tried is still unwon after that many failures.
bool isStuck(const UserVO& user, double failures) {
    const auto& failsByLevel = user.levelFails.entries();
    if (failsByLevel.empty())
        return false;
    // Taking the last entry as the highest level relies on the entries being ordered by level
    // number.
    const int highest = failsByLevel.rbegin()->first;
    return std::ranges::any_of(failsByLevel, [&](const auto& entry) {
        const auto [levelNo, fails] = entry;
        return levelNo > highest - FRONTIER_LEVELS && user.highScores.at(levelNo) == 0 && fails >= failures;
    });
}

} // namespace

void DealsModel::setUp() {
    Object::setUp();
    Context::dispatcher().on(ProductEvent::PROGRESSIVE_SALE_ENABLE, this, &DealsModel::onEnable);
}

void DealsModel::loadProgressiveSaleData(const Value& data) {
    // While the flag is off the other fields are dropped too, so progressiveSaleId() turns empty
    // and can match no package.
    _terms = data["statusFlag"] ? fromValue<Terms>(data) : Terms();
    PROGRESSIVE_SALE_ENABLED = _terms.statusFlag;
    const SaleCountdown countdown{.saleId = _terms.saleId, .cooldown = _terms.progressiveSaleCooldown};
    // Terms and countdown are both in place before the event goes out, so its listeners read the
    // new state.
    Context::profileModel().setProgressiveSale(_terms.statusFlag ? std::optional(countdown) : std::nullopt);
    Context::dispatcher().dispatch(ProductEvent::PROGRESSIVE_SALE_UPDATED);
}

void DealsModel::disableProgressiveSale() {
    _terms = {};
    PROGRESSIVE_SALE_ENABLED = false;
}

void DealsModel::getProgressiveSale() {
    const auto onAnswer = [this](const Value& answer) {
        if (answer)
            loadProgressiveSaleData(answer);
    };
    if (Context::isOnline())
        Context::callsMap().getProgressiveSaleConfig({this, onAnswer});
}

void DealsModel::notifyProgressiveSaleShow(const std::string& saleId) {
    const auto onAnswer = [](const Value& seconds) {
        ProfileModel& profile = Context::profileModel();
        // The sale is looked up when the answer arrives, since it may have ended meanwhile; a
        // countdown is never created here, only replaced.
        if (const auto sale = profile.progressiveSale(); sale && seconds.isNumber() && seconds)
            profile.setProgressiveSale(SaleCountdown{.saleId = sale->saleId, .cooldown = seconds.toInt()});
    };
    Context::callsMap().notifyProgressiveSaleShow(saleId, {this, onAnswer});
}

int DealsModel::progressiveSaleInitCooldown() const {
    const int served = _terms.defaultClientCooldown;
    return served != 0 ? served : Context::config()["SPECIAL_SALE_COOLDOWN"].toInt();
}

bool DealsModel::areConditionsMet() const {
    if (!PROGRESSIVE_SALE_ENABLED || Context::profileModel().isDealActive() ||
        !Context::productsModel().getSale(ProductsModel::COINS_PANEL_TYPE).empty())
        return false;
    if (_terms.forceSaleFlag)
        return true;
    const auto& [mostCoins, failures] = _terms.realtimeConditions;
    const Ref<UserVO>& user = Context::userModel().user();
    // Both limits must be present. With limits of 100 coins and 5 failures, a player with 100
    // coins and 5 failures qualifies, but one with 101 coins does not.
    return user && mostCoins && failures && user->coins <= *mostCoins && isStuck(*user, *failures);
}

void DealsModel::onEnable() {
    // A forced sale passes the conditions without its id being looked at, hence the separate
    // check.
    if (areConditionsMet() && !_terms.saleId.empty())
        Context::profileModel().enableProgressiveSale(_terms.saleId);
}

} // namespace lumbrook
