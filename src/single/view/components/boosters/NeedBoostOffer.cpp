/*
 * Gathers the player's state in isDue and lets isAllowedBy test it against the configured rule,
 * where the first condition that fails refuses the offer.
 */
#include "single/view/components/boosters/NeedBoostOffer.h"

#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/view/game/RigUtils.h"

namespace lumbrook {

bool NeedBoostOffer::isDue() {
    const int level = Context::userModel().currentLevel();
    // Without a RigUtils instance assistance stays empty, and isAllowedBy then skips the rule's
    // filter. Easy wins when both kinds of help are on.
    NeedBoostOffer offer{level, Context::tutorialsModel().isTutorialToDisplay(level), SetupMap::IS_BUYER};
    if (const RigUtils* rig = RigUtils::instance())
        offer.assistance = RigUtils::isEasyEnabled ? Assistance::Easy
                           : rig->isRigEnabled()   ? Assistance::Rigged
                                                   : Assistance::Normal;
    return offer.isAllowedBy(Context::config()["NEED_BOOST_CHANCE"][0]);
}

bool NeedBoostOffer::isAllowedBy(const Value& rule) const {
    // The switch has to equal true (true or 1): any other value, even one that reads as true, keeps the box away.
    const bool isSwitchedOn = rule["showPanel"] == true || rule["showPanel"] == 1;
    // The level has to be past the limit: with showAfterLevel 10, level 10 is refused and 11 goes
    // on.
    if (!isSwitchedOn || level <= rule["showAfterLevel"].toInt() || hasTutorial)
        return false;
    if (assistance && !rule["filter"][static_cast<int>(*assistance)].boolOr(true))
        return false;
    return rule[isBuyer ? "forBuyers" : "forNonBuyers"].boolOr(true);
}

} // namespace lumbrook
