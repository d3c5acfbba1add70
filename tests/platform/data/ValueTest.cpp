/*
 * Pins down how Value converts, copies and looks up, and how records are read from it and written
 * back. The conversions follow JavaScript's rules, so text is true unless empty and whole numbers
 * wrap to 32 bits. Record fields build on the same conversions.
 */
#include "platform/data/Record.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

TEST(Value, ConvertsBetweenKinds) {
    struct Case {
        Value value;
        bool truth;
        int whole;
        std::string text;
    };
    // Whole numbers drop the fraction and wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1,
    // while 2147483648 is 2^31 and gives the smallest int. Text must be a number as a whole, apart
    // from spaces around it, so "12kg" gives 0.
    const Case cases[] = {
        {Value(), false, 0, ""},
        {nullptr, false, 0, ""},
        {true, true, 1, "true"},
        {-2.9, true, -2, "-2.9"},
        {-0.0, false, 0, "0"},
        {4294967297.0, true, 1, "4294967297"},
        {2147483648.0, true, -2147483647 - 1, "2147483648"},
        {std::nan(""), false, 0, "NaN"},
        {"", false, 0, ""},
        {"0", true, 0, "0"},
        {" 12 ", true, 12, " 12 "},
        {"0x1F", true, 31, "0x1F"},
        {"12kg", true, 0, "12kg"},
        {"--1", true, 0, "--1"},
        {Value::list(), true, 0, ""},
        {Value::list({1, "b"}), true, 0, "1,b"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(each.value.toBool(), each.truth);
        EXPECT_EQ(each.value.toInt(), each.whole);
        EXPECT_EQ(each.value.toText(), each.text);
    }
    // Absent and null part ways here, though toInt gives 0 for both.
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    EXPECT_EQ(roundToInt(2.5), 3);
    // Halves go up, towards positive infinity; std::round would give -3.
    EXPECT_EQ(roundToInt(-2.5), -2);
}

TEST(Numbers, ReadAnAmountByTheDigitsThatATextStartsWith) {
    // Unlike toInt, this stops at the first character that does not fit: "25x" gives 25, and
    // "0x1F" gives 0 because reading ends at the x. Large amounts wrap alike.
    const std::pair<const char*, int> cases[] = {{"25x", 25}, {"25", 25},   {" 7 coins", 7}, {"-3!", -3},
                                                 {"+4", 4},   {"25.9", 25}, {"x25", 0},      {"", 0},
                                                 {"-", 0},    {"--1", 0},   {"0x1F", 0},     {"4294967297", 1}};
    for (const auto& [text, whole] : cases)
        EXPECT_EQ(leadingInt(text), whole) << text;
}

TEST(Value, CopiesAreIndependentAtEveryDepth) {
    Value original = Value::object({{"user", Value::object({{"levels", Value::list({1})}})}});
    const Value copy = original;
    original.edit("user").edit("levels").push(2);
    // Stores the object as it was before this member was added, so there is no cycle and the inner
    // "self" is absent.
    original.set("self", original);

    EXPECT_EQ(copy["user"]["levels"], Value::list({1}));
    EXPECT_EQ(original["user"]["levels"], Value::list({1, 2}));
    EXPECT_TRUE(original["self"]["self"].isAbsent());
}

TEST(Value, ReadsNeverFailAndNumberKeysComeInOrder) {
    // Number keys come first by value, 9 before 10 although text order would reverse them, then
    // names in alphabetical order.
    const Value table = Value::object({{"b", 0}, {"10", "ten"}, {"9", "nine"}, {"a", nullptr}});
    std::string order;
    for (const auto& [key, member] : table.members())
        order += key + " ";

    EXPECT_EQ(order, "9 10 a b ");
    EXPECT_EQ(table[10], "ten");
    EXPECT_TRUE(table.has("a"));
    // Looking into an absent value gives another absent one, so a chain needs no checks between
    // its steps.
    EXPECT_TRUE(table["x"]["y"][-1].isAbsent());
    EXPECT_EQ(Value::list({5, 6})["1"], 6);
    EXPECT_TRUE(Value::list({5, 6})[2].isAbsent());
}

struct Prize {
    int amount = 5;
    RECORD_FIELDS(amount)
};

struct Gate {
    int level = 1;
    std::string name = "gate";
    std::int64_t opensAt = 0;
    std::optional<int> price;
    std::vector<Prize> prizes;
    std::map<std::string, bool> flags;
    RECORD_FIELDS(level, name, opensAt, price, prizes, flags)
};

TEST(Record, KeepsDefaultsOnlyForKeysThatAreAbsent) {
    // Null is a present value: level becomes 0, not its default 1. The absent name keeps "gate",
    // "7.9" is cut to 7, and the 3, which is no object, gives a Prize with its default 5. The
    // unknown key is dropped, and the empty price is not written back.
    const Gate gate = fromValue<Gate>(Value::object({{"level", nullptr},
                                                     {"unknown", 1},
                                                     {"opensAt", 1.7e12},
                                                     {"prizes", Value::list({Value::object({{"amount", "7.9"}}), 3})},
                                                     {"flags", Value::object({{"open", 1}})}}));

    const Value expected =
        Value::object({{"level", 0},
                       {"name", "gate"},
                       {"opensAt", 1.7e12},
                       {"prizes", Value::list({Value::object({{"amount", 7}}), Value::object({{"amount", 5}})})},
                       {"flags", Value::object({{"open", true}})}});
    EXPECT_EQ(toValue(gate), expected);
}

} // namespace
} // namespace lumbrook
