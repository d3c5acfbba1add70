/*
 * Reads a placement from the server's record and keeps its wait and show count, which the
 * AdManager moves on with each tick and each show.
 */
#include "single/ads/vo/AdTriggerVO.h"

#include "core/utils/StringUtil.h"
#include "platform/data/Numbers.h"
#include "single/controller/Context.h"
#include "single/model/UserModel.h"

namespace lumbrook {

std::string AdTriggerVO::placementFor(std::string_view booster) {
    return "add" + StringUtil::capitalize(booster);
}

AdTriggerVO::AdTriggerVO(std::string name, const Value& record) {
    readFields(record);
    // Set after readFields, so the name passed in wins over one in the record.
    this->name = std::move(name);
    // The server reads a text's leading digits, and so grants the same.
    const Value::List& awarded = record["awards"].items();
    for (std::size_t i = 0; i < awards.size() && i < awarded.size(); ++i)
        if (const Value& amount = awarded[i]["amount"]; amount.isText())
            awards[i].amount = leadingInt(amount.toText());
    _currCooldown = cooldown;
}

std::optional<AdKind> AdTriggerVO::kind() const {
    if (position == REWARDED)
        return AdKind::Rewarded;
    if (position == INTERSTITIAL)
        return AdKind::Interstitial;
    return std::nullopt;
}

bool AdTriggerVO::isAvailable() const {
    // The comparison is strict: a cap of 3 allows shows at counts 0, 1 and 2, and a cap of 0
    // allows none.
    return _currCap < cap && _isReadyByCooldown && Context::userModel().maxCompletedLevel() >= minLevel;
}

// The pointer leads into awards, so it holds only while the placement lives and that list is
// unchanged. The first of equal names wins.
const AdTriggerVO::Award* AdTriggerVO::getAwardDataByName(std::string_view awardName) const {
    const auto found = std::ranges::find(awards, awardName, &Award::name);
    return found == awards.end() ? nullptr : &*found;
}

void AdTriggerVO::resetCooldown() {
    _currCooldown = duration;
    _isReadyByCooldown = false;
}

void AdTriggerVO::increaseCap() {
    ++_currCap;
}

void AdTriggerVO::updateCooldown() {
    if (!_isReadyByCooldown)
        _isReadyByCooldown = --_currCooldown <= 0;
}

} // namespace lumbrook
