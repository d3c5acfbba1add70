#pragma once

#include "platform/data/Record.h"
#include "platform/runtime/SeededRandom.h"
#include "standin/server/ServerContent.h"

#include <functional>
#include <utility>

namespace lumbrook::standin {

class Database;

/// One player during one call, with everything that a feature needs to answer it.
///
/// A feature keeps its state in a record type of its own: a struct with RECORD_FIELDS, a `NAME` to be stored under
/// and, if its starting values depend on the content, a `start(const ServerContent&)`. Change it in place; it is
/// saved when the call ends well.
class Player {
public:
    Player(std::string id, Database& database, const ServerContent& content, SeededRandom& random, std::int64_t now)
        : _id(std::move(id)), _database(database), _content(content), _random(random), _now(now) {}

    static bool isGuestId(std::string_view id);
    static bool isSocialId(std::string_view id);

    const std::string& id() const { return _id; }
    bool isGuest() const { return isGuestId(_id); }
    const ServerContent& content() const { return _content; }
    SeededRandom& random() const { return _random; }
    /// Milliseconds since the Unix epoch; the same throughout the call.
    std::int64_t now() const { return _now; }

    template <class State>
    State& state() {
        Loaded& loaded = _loaded[State::NAME];
        if (!loaded.state) {
            loaded.stored = load(State::NAME);
            const auto state = std::make_shared<State>();
            if constexpr (requires { state->start(_content); })
                state->start(_content);
            readValue(*state, loaded.stored);
            loaded.state = state;
            loaded.current = [state] { return toValue(*state); };
        }
        return *static_cast<State*>(loaded.state.get());
    }

    /// True for the first caller of all players, for what only one of them may have.
    bool claim(std::string_view thing);

    /// Writes the states that are new or have changed.
    void save();

private:
    struct Loaded {
        std::shared_ptr<void> state;
        Value stored;
        std::function<Value()> current;
    };

    Value load(std::string_view name) const;

    std::string _id;
    Database& _database;
    const ServerContent& _content;
    SeededRandom& _random;
    std::int64_t _now;
    std::map<std::string, Loaded> _loaded;
};

} // namespace lumbrook::standin
