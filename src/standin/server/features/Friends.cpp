/*
 * Gives a player with a social account the made-up friends of the settings, with progress, scores
 * and gifts. Progress and scores are not stored: they are worked out for each answer from the time
 * since metAt, the player's level at that moment and a random sequence seeded by the friend's id.
 * Friendships stores the rest: the inbox, which deliverGifts fills and deleteMessages clears, and
 * the waits, which sendLives and sendGift both start through startWaits. deliverGifts has to run
 * before describeRecords, because it sets metAt on the first visit.
 */
#include "platform/data/Json.h"
#include "platform/runtime/SeededRandom.h"
#include "standin/SandboxToken.h"
#include "standin/server/Deadline.h"
#include "standin/server/Features.h"
#include "standin/server/features/Progress.h"

#include <algorithm>

namespace lumbrook::standin {

namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86'400;
constexpr double SECONDS_PER_HOUR = 3600;
// Holds back only the daily life; the first gifts are put in whatever their number.
constexpr std::size_t FULL_INBOX = 5;
constexpr int HUNT_STEPS = 10;
constexpr int LEVEL_SETTINGS = 3; // Where a level record has its settings.
/// How far a friend's score strays from their usual share of a level's score.
constexpr double SCORE_SPREAD = 0.5;

/// One of the made-up friends of the settings.
struct Friend {
    std::string id;
    std::string name;
    std::string picture;
    int lead = 0; // Levels ahead of the player when they first met; negative for behind.
    double levelsPerDay = 0;
    double skill = 1; // Their usual score, as a share of the level's own.
    bool plays = true;
    RECORD_FIELDS(id, name, picture, lead, levelsPerDay, skill, plays)
};

struct Gift {
    std::string id;
    std::string from;
    std::string gift;
    RECORD_FIELDS(id, from, gift)
};

/// What has passed between a social account and its friends.
struct Friendships {
    static constexpr const char* NAME = "friends";

    std::optional<std::int64_t> metAt;
    int levelWhenMet = 0;
    std::map<std::string, Deadline> nextLife;
    std::vector<Gift> inbox;
    // Counts the gifts ever received, not those waiting, so an id is not used again after a
    // deletion: with gift1 to gift3 received and gift2 deleted, the next is gift4.
    int giftsReceived = 0;
    Deadline nextGift;
    RECORD_FIELDS(metAt, levelWhenMet, nextLife, inbox, giftsReceived, nextGift)

    void receive(std::string from, std::string gift) {
        inbox.push_back({"gift" + std::to_string(++giftsReceived), std::move(from), std::move(gift)});
    }
};

std::vector<Friend> friendsOf(const Player& player) {
    return fromValue<std::vector<Friend>>(player.content().settings("friends"));
}

/// A few gifts are waiting at the first visit, and one more life comes each day.
void deliverGifts(Player& player, Friendships& state, std::vector<Friend> friends) {
    // The list is a copy, so the caller keeps the friends who do not play and can still show them
    // as invitable.
    std::erase_if(friends, [](const Friend& each) { return !each.plays; });
    if (!state.metAt) {
        state.metAt = player.now();
        state.levelWhenMet = player.state<Progress>().maxCompletedLevel();
        for (const Gift& gift : fromValue<std::vector<Gift>>(player.content().settings("firstGifts")))
            state.receive(gift.from, gift.gift);
    } else if (!state.nextGift.isOver(player.now())) {
        // Leaves nextGift alone; setting it here would push the gift back at each visit.
        return;
    } else if (!friends.empty() && state.inbox.size() < FULL_INBOX) {
        state.receive(friends[player.random().integer(0, static_cast<int>(friends.size()) - 1)].id, "life");
    }
    // Counted from now and not from the old deadline, so five days away bring one life, not five.
    // A full inbox starts a new wait too.
    state.nextGift = Deadline::after(player.now(), SECONDS_PER_DAY);
}

void describeRecords(const Player& player, const Friendships& state, const Friend& who, Value& entry) {
    const Value::List& levels = player.content().data("LEVELS").items();
    const double days = std::max<std::int64_t>(player.now() - *state.metAt, 0) / 1000.0 / SECONDS_PER_DAY;
    // Met at level 20 with a lead of -5, a friend who does 1.5 levels a day is at 20 - 5 + 6 = 21
    // after four days. The floor of 1 is for a lead that falls below the first level.
    const int reached = std::max(state.levelWhenMet + who.lead + toInt32(days * who.levelsPerDay), 1);

    // One draw per level, in level order, keeps the scores already shown unchanged when the friend
    // gets further. An extra draw in the loop would change them.
    SeededRandom luck(toUint32(textToNumber(who.id)));
    for (int levelNo = 1; levelNo <= reached && levelNo <= std::ssize(levels); ++levelNo) {
        const double share = who.skill + (luck.real() - 0.5) * SCORE_SPREAD;
        entry.edit("levelNums").push(levelNo);
        // With a skill of 1, a draw of 0.9 gives a share of 1 + 0.4 * 0.5 = 1.2. A level score of
        // 1234 then becomes 1480.8, which is rounded to tens as 1480.
        entry.edit("highScores")
            .push(10 * roundToInt(levels[levelNo - 1][LEVEL_SETTINGS]["score"].toNumber() * share / 10));
    }
    // Runs from 1 to 10 and starts again: 21 levels give 2, 29 give 10 and 30 give 1. It uses the
    // level reached even beyond the end of LEVELS.
    entry.set("currentTreasureQuest", 1 + reached % HUNT_STEPS);
}

void describe(Player& player, Value& answer) {
    if (player.isGuest())
        return;
    Friendships& state = player.state<Friendships>();
    const std::vector<Friend> friends = friendsOf(player);
    // The inbox is read further down, so a gift delivered here is already in this answer.
    deliverGifts(player, state, friends);
    answer.edit("userData")
        .set("photoPath", player.content().fileUrl(player.content().settings("playerPicture").toText()));

    Value social =
        Value::object({{"appFriends", Value::list()}, {"invitableFriends", Value::list()}, {"gifts", Value::list()}});
    for (const Friend& who : friends) {
        Value entry = Value::object(
            {{"userId", who.id}, {"username", who.name}, {"photoPath", player.content().fileUrl(who.picture)}});
        if (who.plays) {
            describeRecords(player, state, who, entry);
            entry.set("sendLifeCooldown", state.nextLife[who.id].secondsLeft(player.now()));
        }
        social.edit(who.plays ? "appFriends" : "invitableFriends").push(std::move(entry));
    }
    for (const Gift& gift : state.inbox) {
        // The gift holds only the sender's id. One whose sender has left the settings is still
        // listed, and the check against end() keeps the name from being read from no friend.
        const auto sender = std::ranges::find(friends, gift.from, &Friend::id);
        const Value from = Value::object({{"id", gift.from}, {"name", sender != friends.end() ? sender->name : ""}});
        social.edit("gifts").push(Value::object(
            {{"id", gift.id}, {"from", from}, {"data", Value::object({{"gift", gift.gift}, {"qty", "1"}})}}));
    }
    answer.set("fbData", std::move(social));
}

// Goes through the friends of the settings and not through the ids received, so an unknown id adds
// no entry to nextLife. A wait that still runs is not restarted.
void startWaits(Player& player, const Value& friendIds) {
    const auto wait = toInt64(player.content().config("SEND_LIFE_COOLDOWN").toNumber() * SECONDS_PER_HOUR);
    const auto recipients = fromValue<std::vector<std::string>>(friendIds);
    for (const Friend& who : friendsOf(player)) {
        Deadline& nextLife = player.state<Friendships>().nextLife[who.id];
        if (std::ranges::count(recipients, who.id) > 0 && nextLife.isOver(player.now()))
            nextLife = Deadline::after(player.now(), wait);
    }
}

void sendLives(Player& player, const Params& params) {
    if (params["token"].toText() != sandboxToken(player.id()))
        throw Refusal(Refusal::UNAUTHORISED, "the token is not this user's");
    startWaits(player, params["sendFriends"]);
}

/// The game starts a friend's wait with any gift, not only with a life.
void sendGift(Player& player, const Params& params) {
    startWaits(player, json::tryParse(params["dst_users"].toText()));
}

// Ids that are not in the inbox are passed over, so the same call can arrive twice.
void deleteMessages(Player& player, const Params& params) {
    const auto ids = fromValue<std::vector<std::string>>(params["requests"]);
    std::erase_if(player.state<Friendships>().inbox,
                  [&ids](const Gift& gift) { return std::ranges::count(ids, gift.id) > 0; });
}

} // namespace

void addFriends(Features& features) {
    features.onInit(describe);
    features.on("single/sendLives", sendLives);
    features.on("sendGift", sendGift);
    features.on("deleteMessages", deleteMessages);
}

} // namespace lumbrook::standin
