#include "standin/server/Features.h"

namespace lumbrook::standin {

Features::Features() {
    addServices(*this);
    addAccount(*this);
    addProgress(*this);
    addLives(*this);
    addBoosters(*this);
    addFriends(*this);
    addShop(*this);
    addGates(*this);
    addKeys(*this);
    addDailyBonus(*this);
    addTournament(*this);
    addDailyQuest(*this);
    addTreasures(*this);
}

const Features::Endpoint* Features::find(std::string_view endpoint) const {
    const auto found = _endpoints.find(endpoint);
    return found == _endpoints.end() ? nullptr : &found->second;
}

Value Features::initAnswer(Player& player) const {
    Value answer = player.content().settings("init");
    for (const InitPart& part : _initParts)
        part(player, answer);
    return answer;
}

Value Features::merge(const std::string& stateName, const Value& account, const Value& guest) const {
    if (account.isAbsent())
        return guest;
    const auto rule = _mergeRules.find(stateName);
    return rule == _mergeRules.end() ? account : rule->second(account, guest);
}

} // namespace lumbrook::standin
