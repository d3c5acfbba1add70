/*
 * Reads the game's state by dotted keys and compares it with a text. `stateAt` finds the value and
 * `matches` judges it, and `await` repeats both while the driver steps. `expect` and `until` share
 * that path and differ in patience: `expect` allows no frames, `until` a given number or the
 * default.
 */
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "platform/data/Json.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace lumbrook::drive {

Value stateAt(Driver& driver, std::string_view key) {
    std::optional<Value> value;
    // The first step of a key picks a registered reader, and later ones go into the value it gave.
    // For `panels.length` the reader returns the list of ids and the second step its size.
    for (const auto range : key | std::views::split('.')) {
        const std::string_view step(range.begin(), range.end());
        if (!value)
            value = StateKey::named(step)(driver);
        else
            value = value->isList() && step == "length" ? Value(value->size()) : Value((*value)[step]);
    }
    return value.value_or(Value());
}

bool matches(const Value& actual, std::string_view expected) {
    // Negation is taken off before lists are looked into, so `!shop` on a list demands that no
    // item is `shop`, not merely that some item differs.
    if (expected.starts_with('!'))
        return !matches(actual, expected.substr(1));
    // Comparing the whole value comes before the items, as an empty list has no item that could
    // match.
    if (json::write(actual) == expected)
        return true;
    if (actual.isList())
        return std::ranges::any_of(actual.items(), [&](const Value& item) { return matches(item, expected); });
    if (expected.starts_with('<') || expected.starts_with('>')) {
        // `<=5` has its number from the third character on, `<5` from the second. For a value of 5
        // the excess is 0, which only the forms with `=` accept.
        const bool mayEqual = expected.substr(1).starts_with('=');
        const double excess = actual.toNumber() - Arguments({std::string(expected.substr(mayEqual ? 2 : 1))}).number();
        return (mayEqual && excess == 0) || (expected.starts_with('<') ? excess < 0 : excess > 0);
    }
    return actual.toText() == expected;
}

namespace {

constexpr int DEFAULT_PATIENCE_FRAMES = 60 * FRAMES_PER_SECOND;
// The kind of missing content is the index here, so the order must follow the numbers of the
// kinds. `at` throws for a kind past the end.
constexpr std::array CONTENT_KINDS{"texture", "clip", "sound", "layout", "text"};

Value await(Driver& driver, const std::string& key, const std::string& expected, int maxFrames) {
    const std::int64_t start = runtime().clock().frame();
    // The key is read afresh for each test and once more for the message, which thus tells the
    // value at the time of giving up.
    if (!driver.stepUntil([&] { return matches(stateAt(driver, key), expected); }, maxFrames))
        fail("{} is {}", key, json::write(stateAt(driver, key)));
    return Value::object({{"frames", runtime().clock().frame() - start}});
}

const Command STATE("state", [](Driver& driver, Arguments&) {
    Value state;
    for (const auto& [key, read] : StateKey::all())
        state.set(key, read(driver));
    return state;
});

const Command EXPECT("expect", [](Driver& driver, Arguments& arguments) {
    const std::string key = arguments.word();
    await(driver, key, arguments.word(), 0);
    return Value();
});

const Command UNTIL("until", [](Driver& driver, Arguments& arguments) {
    const std::string key = arguments.word();
    const std::string expected = arguments.word();
    return await(driver, key, expected, arguments.remaining() > 0 ? arguments.count() : DEFAULT_PATIENCE_FRAMES);
});

const StateKey OBJECTS("objects", [](Driver&) { return DisplayObject::liveCount(); });
const StateKey OVERFLOWING("overflow", [](Driver& driver) { return listOf(driver.overflowingTexts()); });

const StateKey MISSING("missing", [](Driver&) {
    Value missing = Value::list();
    for (const auto& [kind, names] : runtime().missing())
        for (const std::string& name : names)
            missing.push(fmt::format("{}:{}", CONTENT_KINDS.at(static_cast<std::size_t>(kind)), name));
    return missing;
});

} // namespace

} // namespace lumbrook::drive
