#pragma once

#include "platform/data/Value.h"

#include <stdexcept>

namespace lumbrook::standin {

/// Thrown to turn a call down. Nothing that the call did so far is kept.
class Refusal : public std::runtime_error {
public:
    static constexpr int MALFORMED = 400;
    static constexpr int UNAUTHORISED = 401;
    static constexpr int NOT_FOUND = 404;

    explicit Refusal(const std::string& reason) : Refusal(MALFORMED, reason) {}
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), _status(status) {}

    int status() const { return _status; }
    Value toValue() const { return Value::object({{"error", what()}}); }

private:
    int _status;
};

/// The parameters of one call. Asking for one that is missing, of another kind or out of range refuses the call.
class Params {
public:
    /// Above every amount, score and duration of the game, and low enough for two to be added.
    static constexpr int LARGEST = 1'000'000'000;

    explicit Params(Value values) : _values(std::move(values)) {}

    int whole(std::string_view name, int lowest = 0, int highest = LARGEST) const;
    /// Not empty.
    std::string text(std::string_view name, std::size_t longest = 100) const;
    /// Unchecked, for what is optional or nested.
    const Value& operator[](std::string_view name) const { return _values[name]; }

private:
    Value _values;
};

} // namespace lumbrook::standin
