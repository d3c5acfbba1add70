/*
 * Keeps the balances, language, ratings and started versions of a player, and registers the calls
 * that change them. Every change of coins or cash here goes through alterCount, which keeps the
 * balance in range. The one-time rewards each rest on a flag or map entry in Account that is
 * changed in the same step as it is tested, so repeating a call pays nothing more.
 */
#include "standin/server/features/Account.h"

#include "standin/server/Features.h"
#include "standin/server/Rewards.h"

namespace lumbrook::standin {

namespace {

void describe(Player& player, Value& answer) {
    const Account& account = player.state<Account>();
    answer.set("isBuyer", account.isBuyer);
    answer.set("rewardedUpdate", account.isUpdateRewardDue);

    Value& user = answer.edit("userData");
    user.set("userId", player.id());
    // A guest has no name of their own: the game calls them by a text of their language.
    user.set("username", player.isGuest() ? Value("") : player.content().settings("newPlayer")["socialName"]);
    user.set("locale", account.locale);
    user.set("coins", account.coins);
    user.set("cash", account.cash);
    user.set("ratings", toValue(account.ratings));
}

void rateGame(Player& player, const Params& params) {
    constexpr std::array PLATFORMS{"iOS", "Android", "Amazon", "OtherOS"};
    const std::string platform = params.text("platform");
    if (std::ranges::find(PLATFORMS, platform) == PLATFORMS.end())
        throw Refusal("no such platform");
    // emplace reports true only for a platform not yet in the map, so each platform pays its bonus
    // once.
    if (player.state<Account>().ratings.emplace(platform, true).second)
        alterCoins(player, player.content().config("RATE_PANEL_BONUS").toInt());
}

void awardUpdate(Player& player) {
    // exchange clears the flag while reading it; a second call finds false and pays nothing until
    // noteVersion sets it again.
    if (std::exchange(player.state<Account>().isUpdateRewardDue, false))
        alterCoins(player, player.content().config("UPDATE_PANEL_COIN_REWARD").toInt());
}

// The account keeps its own locale, update reward and merge bonus flag; those of the guest are
// dropped.
void merge(Account& account, const Account& guest) {
    alterCount(account.coins, guest.coins);
    alterCount(account.cash, guest.cash);
    account.isBuyer |= guest.isBuyer;
    account.ratings.insert(guest.ratings.begin(), guest.ratings.end());
    // Versions started as a guest then count as known, and noteVersion gives no reward for them
    // later.
    account.versions.insert(guest.versions.begin(), guest.versions.end());
}

} // namespace

// Player::state() calls this before it reads the stored record, so these values matter only where
// nothing is stored yet.
void Account::start(const ServerContent& content) {
    locale = content.newPlayerLocale();
    coins = content.settings("newPlayer")["coins"].toInt();
}

int alterCount(int& count, int amount) {
    const int before = count;
    // The sum is made in 64 bits, so it cannot overflow before it is clamped. With 30 coins, an
    // amount of -50 leaves 0 and gives back -30, which tells the caller that the balance fell
    // short.
    count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, Params::LARGEST));
    return count - before;
}

int alterCoins(Player& player, int amount) {
    return alterCount(player.state<Account>().coins, amount);
}

int alterCash(Player& player, int amount) {
    return alterCount(player.state<Account>().cash, amount);
}

void noteVersion(Player& player, const std::string& version) {
    Account& account = player.state<Account>();
    // The first version brings the size to 1 and earns nothing; a second, different one brings it
    // to 2 and does.
    if (account.versions.emplace(version, true).second && account.versions.size() > 1)
        account.isUpdateRewardDue = true;
}

void payMergeBonus(Player& player) {
    if (!std::exchange(player.state<Account>().hadMergeBonus, true))
        alterCoins(player, player.content().config("MERGE_GUEST_BONUS").toInt());
}

void addAccount(Features& features) {
    features.onInit(describe);
    features.onMerge(merge);
    // whole() refuses negative amounts, so this call cannot add coins. Removing more than there is
    // leaves 0 and is not refused.
    features.on("removeCoins",
                [](Player& player, const Params& params) { alterCoins(player, -params.whole("amount")); });
    features.on("removeCash", [](Player& player, const Params& params) { alterCash(player, -params.whole("amount")); });
    features.on("changeLocale",
                [](Player& player, const Params& params) { player.state<Account>().locale = params.text("locale"); });
    features.on("rateGame", rateGame);
    features.on("awardUpdatePanel", awardUpdate);
}

} // namespace lumbrook::standin
