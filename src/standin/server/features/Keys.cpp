/*
 * Stores the key count and round that the game reports, once their hash matches, and asks for a
 * slot machine spin when the count reaches the round's target.
 */
#include "platform/data/Digest.h"
#include "standin/server/Features.h"
#include "standin/server/Rewards.h"

namespace lumbrook::standin {

namespace {

struct Keys {
    static constexpr const char* NAME = "keys";

    int keysCollected = 0;
    int currentRound = 1;
    RECORD_FIELDS(keysCollected, currentRound)
};

void collectKeys(Player& player, const Params& params) {
    const Keys keys{.keysCollected = params.whole("keysCollected"), .currentRound = params.whole("currentRound", 1)};
    // For 12 keys in round 3 the hashed text is "123123". The check comes before the state is
    // written, so a refused call changes nothing.
    if (params.text("keysHash") != digest::md5(fmt::format("{0}{1}{0}{1}", keys.keysCollected, keys.currentRound)))
        throw Refusal("the hash does not match");
    player.state<Keys>() = keys;
    // The round's target wins a spin of the slot machine.
    const std::vector<int> targets = fromValue<std::vector<int>>(player.content().config("KEYS")["keysToCollect"]);
    const std::size_t round = std::max(1, keys.currentRound);
    // Rounds beyond the list use its last target: with three targets, round 5 reads index 2.
    if (!targets.empty() && keys.keysCollected >= targets[std::min(round, targets.size()) - 1])
        grantKeysSpin(player, keys.currentRound);
}

// The round decides first: round 3 with no keys beats round 2 with 50. On a tie the account stays.
void merge(Keys& account, const Keys& guest) {
    if (std::tie(guest.currentRound, guest.keysCollected) > std::tie(account.currentRound, account.keysCollected))
        account = guest;
}

} // namespace

void addKeys(Features& features) {
    features.onInit(
        [](Player& player, Value& answer) { answer.edit("profile").set("keys", toValue(player.state<Keys>())); });
    features.onMerge(merge);
    features.on("collectKeys", collectKeys);
}

} // namespace lumbrook::standin
