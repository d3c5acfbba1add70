#pragma once

#include "platform/data/Value.h"

#include <fmt/format.h>

#include <functional>
#include <ranges>
#include <stdexcept>

namespace lumbrook::drive {

class Arguments;
class Driver;

/// Ends the command, and with it the run.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// A named function that adds itself to the driver. A constant in any file of commands/ is all it takes:
///
///     const Command BACK("back", [](Driver& driver, Arguments&) { driver.back(); return Value(); });
template <class Signature>
class Registered {
public:
    using Function = std::function<Signature>;

    Registered(std::string name, Function function) { entries().emplace(std::move(name), std::move(function)); }

    static const auto& all() { return entries(); }

    static const Function& named(std::string_view name) {
        const auto found = all().find(name);
        if (found == all().end())
            fail("\"{}\" is not one of: {}", name, fmt::join(all() | std::views::keys, ", "));
        return found->second;
    }

private:
    static std::map<std::string, Function, std::less<>>& entries() {
        static std::map<std::string, Function, std::less<>> functions;
        return functions;
    }
};

/// The members of the object that it returns, if any, join its line of output.
using Command = Registered<Value(Driver&, Arguments&)>;
/// One top-level key of `state`. It is left out while its value is absent.
using StateKey = Registered<Value(Driver&)>;
/// Something to do during `bench`, which calls it over and over. It may step frames.
using BenchActivity = Registered<void(Driver&)>;

/// The value at a dotted key of the state: "level.shots", "panels.0". "panels.length" counts a list.
Value stateAt(Driver& driver, std::string_view key);
/// `expected` is a plain value, JSON such as `[]` or `null`, a bound (`>N`, `>=N`, `<N`, `<=N`), or `!` before one of
/// these. A list matches when one of its items does.
bool matches(const Value& actual, std::string_view expected);

/// A list of the items of a range.
template <class Range>
Value listOf(const Range& items) {
    return Value::List(items.begin(), items.end());
}

} // namespace lumbrook::drive
