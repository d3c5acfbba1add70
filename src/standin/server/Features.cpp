/*
 * Collects what the features register and looks it up for the backend: endpoints by name or alias,
 * init parts in order, and merge rules by state name.
 */
#include "standin/server/Features.h"

#include "platform/data/Digest.h"

namespace lumbrook::standin {

Features::Features() {
    // This is also the order in which initAnswer runs the init parts, so a later part sees, and
    // can overwrite, what an earlier one put in the answer.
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

std::string Features::aliasOf(std::string_view endpoint) {
    constexpr std::size_t ALIAS_DIGITS = 8;
    return "e" + digest::md5(endpoint).substr(0, ALIAS_DIGITS);
}

std::string Features::resolve(std::string_view endpoint) const {
    // Backend::route handles these three itself, so they are listed here to make their aliases
    // work too.
    for (const std::string_view own : {"processCalls", "single/initGame", "single/mergeGuestToFb"}) {
        if (endpoint == aliasOf(own))
            return std::string(own);
    }
    for (const auto& [name, _] : _endpoints) {
        if (endpoint == aliasOf(name))
            return name;
    }
    // Reached by plain names and by names that match nothing; for the latter, find then returns
    // null.
    return std::string(endpoint);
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
    // Checked before the rules, so a rule runs only when the account has the state as well.
    if (account.isAbsent())
        return guest;
    const auto rule = _mergeRules.find(stateName);
    return rule == _mergeRules.end() ? account : rule->second(account, guest);
}

} // namespace lumbrook::standin
