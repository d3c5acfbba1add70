#include "standin/server/Deadline.h"
#include "standin/server/Features.h"

namespace lumbrook::standin {

namespace {

/// The map gate that the player waits at. Its price and its boosters arrive as calls of their own.
struct Gate {
    static constexpr const char* NAME = "gate";

    std::optional<int> id;
    Deadline opens;
    RECORD_FIELDS(id, opens)
};

void setMapLock(Player& player, const Params& params) {
    const Params lock(params["mapLock"][0]);
    const int id = lock.whole("id");
    const int cooldown = lock.whole("cooldown");

    Gate& gate = player.state<Gate>();
    if (cooldown == 0 && gate.id == id)
        gate = {};
    else if (cooldown > 0 && gate.id != id)
        gate = {.id = id, .opens = Deadline::after(player.now(), cooldown)};
}

void describe(Player& player, Value& answer) {
    const Gate& gate = player.state<Gate>();
    Value::List& locks = answer.edit("mapLock").editItems();
    if (gate.id)
        locks.push_back(Value::object({{"id", *gate.id}, {"cooldown", gate.opens.secondsLeft(player.now())}}));
}

/// Gates are numbered along the map, and only the furthest can still be in the way.
void merge(Gate& account, const Gate& guest) {
    if (guest.id > account.id)
        account = guest;
}

} // namespace

void addGates(Features& features) {
    features.onInit(describe);
    features.onMerge(merge);
    features.on("single/setMapLock", setMapLock);
}

} // namespace lumbrook::standin
