#pragma once

#include "standin/server/Params.h"
#include "standin/server/Player.h"

namespace lumbrook::standin {

/// What the server can do. Each feature is one file in features/ with one function that adds to this its endpoints,
/// its part of the init answer and its rule for merging accounts; the constructor lists those functions.
class Features {
public:
    using Endpoint = std::function<Value(Player&, const Params&)>;
    using InitPart = std::function<void(Player&, Value& answer)>;

    Features();

    /// Serves an endpoint, whether it is called directly or in a batch. A handler that returns nothing answers true.
    template <class Handler>
    void on(std::string endpoint, Handler handler) {
        _endpoints[std::move(endpoint)] = [handler](Player& player, [[maybe_unused]] const Params& params) -> Value {
            const auto run = [&] {
                if constexpr (std::is_invocable_v<Handler, Player&>)
                    return handler(player);
                else
                    return handler(player, params);
            };
            if constexpr (std::is_void_v<decltype(run())>) {
                run();
                return true;
            } else {
                return run();
            }
        };
    }

    /// Adds to the init answer, which starts as the content's SERVER.init.
    void onInit(InitPart part) { _initParts.push_back(std::move(part)); }

    /// Says what becomes of a state that both the guest and the account have. Without a rule the account's is kept.
    /// A state that only the guest has is always carried over.
    template <class State>
    void onMerge(void (*merge)(State& account, const State& guest)) {
        _mergeRules[State::NAME] = [merge](const Value& account, const Value& guest) {
            auto merged = fromValue<State>(account);
            merge(merged, fromValue<State>(guest));
            return toValue(merged);
        };
    }

    /// The short name under which a game may send an endpoint: "e" and the first eight hex digits of the name's MD5.
    static std::string aliasOf(std::string_view endpoint);
    /// The plain name of an endpoint sent under its alias; any other name as it is.
    std::string resolve(std::string_view endpoint) const;
    /// Null for an endpoint that nobody serves.
    const Endpoint* find(std::string_view endpoint) const;
    Value initAnswer(Player& player) const;
    Value merge(const std::string& stateName, const Value& account, const Value& guest) const;

private:
    std::map<std::string, Endpoint, std::less<>> _endpoints;
    std::vector<InitPart> _initParts;
    std::map<std::string, std::function<Value(const Value&, const Value&)>> _mergeRules;
};

void addAccount(Features& features);
void addBoosters(Features& features);
void addDailyBonus(Features& features);
void addDailyQuest(Features& features);
void addFriends(Features& features);
void addGates(Features& features);
void addKeys(Features& features);
void addLives(Features& features);
void addProgress(Features& features);
void addServices(Features& features);
void addShop(Features& features);
void addTournament(Features& features);
void addTreasures(Features& features);

} // namespace lumbrook::standin
