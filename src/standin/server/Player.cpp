/*
 * Tells the kinds of player id apart and moves a player's states to and from the database: state()
 * calls load on first use, and save writes back what has changed since.
 */
#include "standin/server/Player.h"

#include "standin/server/Database.h"

namespace lumbrook::standin {

namespace {

constexpr std::size_t LONGEST_ID = 64;

bool consistsOf(std::string_view id, std::string_view characters) {
    return !id.empty() && id.size() <= LONGEST_ID && id.find_first_not_of(characters) == std::string_view::npos;
}

} // namespace

bool Player::isGuestId(std::string_view id) {
    constexpr std::string_view PREFIX = "GUEST";
    // "GUEST" alone is no id, as consistsOf turns down an empty rest.
    return id.starts_with(PREFIX) && consistsOf(id.substr(PREFIX.size()), "0123456789abcdef");
}

bool Player::isSocialId(std::string_view id) {
    return consistsOf(id, "0123456789");
}

bool Player::claim(std::string_view thing) {
    constexpr const char* CLAIMS = "claims"; // An owner that no player's id can be.
    if (!_database.read(CLAIMS, thing).isAbsent())
        return false;
    // Written at once, unlike the states, which wait for save().
    _database.write(CLAIMS, thing, _id);
    return true;
}

void Player::save() {
    for (auto& [name, loaded] : _loaded) {
        Value current = loaded.current();
        // A new state differs from the absent value that was loaded, so it is written too.
        if (current == loaded.stored)
            continue;
        _database.write(_id, name, current);
        loaded.stored = std::move(current);
    }
}

Value Player::load(std::string_view name) const {
    return _database.read(_id, name);
}

} // namespace lumbrook::standin
