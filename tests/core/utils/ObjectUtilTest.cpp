/*
 * Checks how loose script-like values are copied, cloned and converted, with CountsVO as the typed
 * record and Value as the untyped side. Records and plain objects go through the same fromObject,
 * and a record also travels to and from a Value. The number, text and switch readers are fed
 * malformed input, to pin down when a default steps in and when a leading part is still read.
 */
#include "core/utils/ObjectUtil.h"
#include "core/vos/GenericVO.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"

#include <gmock/gmock.h>

#include <regex>

namespace lumbrook {
namespace {

struct CountsVO : GenericVO<CountsVO> {
    int kept = 0;
    int filled = 0;
    std::string name;
    std::vector<int> levels;
    RECORD_FIELDS(kept, filled, name, levels)
};

// Empty means the type's zero: kept holds 5 and stays, while filled at 0 and the blank name take
// the source's values. The source's "stray" matches no field and is passed over.
TEST(ObjectUtil, CopiesOnlyOntoEmptyFieldsWithoutOverriding) {
    CountsVO record;
    record.kept = 5;
    const Value source = Value::object({{"kept", 9}, {"filled", 7}, {"name", "x"}, {"stray", 1}});
    ObjectUtil::fromObject(record, source, true, false);
    EXPECT_EQ(record.kept, 5);
    EXPECT_EQ(record.filled, 7);
    EXPECT_EQ(record.name, "x");

    // Without flags, a copy overrides, so the 5 that survived above now gives way to 9.
    ObjectUtil::fromObject(record, source);
    EXPECT_EQ(record.kept, 9);
}

TEST(ObjectUtil, CopiesOntoAPlainObjectTypedOrNot) {
    const Value source = Value::object({{"a", 1}, {"b", 2}, {"c", 3}});
    Value typed = Value::object({{"a", 0}, {"b", 5}});
    ObjectUtil::fromObject(typed, source);
    EXPECT_EQ(typed, Value::object({{"a", 1}, {"b", 2}}));

    Value untyped = Value::object({{"a", 0}, {"b", 5}});
    // A false third argument lets the copy add "c", which the typed copy above left out. The false
    // fourth one protects b at 5, but a is 0, counts as empty and becomes 1.
    ObjectUtil::fromObject(untyped, source, false, false);
    EXPECT_EQ(untyped, Value::object({{"a", 1}, {"b", 5}, {"c", 3}}));
}

TEST(ObjectUtil, ValueRecordsGoToAndFromObjects) {
    // A fraction read into an int field is cut, not rounded: 2.7 gives 2. Fields that the object
    // lacks keep their initial values and are still written back, as kept is.
    const auto record = CountsVO::from(Value::object({{"filled", 2.7}, {"levels", Value::list({1, 2})}}));
    EXPECT_EQ(record.filled, 2);
    EXPECT_EQ(record.toObject()["levels"], Value::list({1, 2}));
    EXPECT_EQ(record.toObject()["kept"], Value(0));
    EXPECT_FALSE(record.toObject().has("stray"));
}

TEST(ObjectUtil, ClonesDeeplyAndDropsWhatCountsAsFalse) {
    const Value source = Value::object({{"list", Value::list({1, 2})}});
    Value copy = ObjectUtil::cloneObject(source);
    // Pushing onto the copy's nested list would lengthen the source's list too if the clone were
    // shallow.
    copy.edit("list").push(3);
    EXPECT_EQ(source["list"].size(), 2u);
    for (const Value& falsy : {Value(0), Value(""), Value(false), Value(nullptr)})
        EXPECT_TRUE(ObjectUtil::cloneObject(falsy).isNone());
    // A record can be cloned as well, but "list" is no field of CountsVO, so it was lost on the
    // way in.
    EXPECT_EQ(ObjectUtil::cloneObject(CountsVO::from(source))["list"], Value());
}

TEST(ObjectUtil, TellsEmptyObjects) {
    EXPECT_TRUE(ObjectUtil::isEmptyObject(Value()));
    EXPECT_TRUE(ObjectUtil::isEmptyObject(Value::object()));
    // A key counts even when its value is none.
    EXPECT_FALSE(ObjectUtil::isEmptyObject(Value::object({{"a", Value()}})));
    EXPECT_FALSE(ObjectUtil::isEmptyObject(Value::list({0})));
}

TEST(ObjectUtil, ReadsLooseNumbersAndTexts) {
    // Columns are value, default, radix and result. Radix 0 lets the text decide, so "0x1F" is 31,
    // while radix 10 gives 0. Reading stops at the first unfit character, and the default serves
    // only when nothing could be read. Large numbers wrap to 32 bits: 4294967297 is 2^32 + 1 and
    // gives 1.
    const std::tuple<Value, int, int, int> ints[] = {
        {"0x1F", 0, 0, 31},      {"abc", 7, 0, 7},   {"", 4, 0, 4},      {Value(), 3, 0, 3},
        {"12px", 0, 0, 12},      {"ff", 0, 16, 255}, {"0x1F", 0, 10, 0}, {" -42", 0, 0, -42},
        {"4294967297", 0, 0, 1}, {"2.9", 0, 0, 2},   {"z", 0, 36, 35},   {Value(19.5), 0, 0, 19},
    };
    for (const auto& [value, defaultValue, radix, expected] : ints)
        EXPECT_EQ(ObjectUtil::toInt(value, defaultValue, radix), expected) << value.toText() << " radix " << radix;
    EXPECT_EQ(ObjectUtil::toInt(""), 0);

    // The longest numeric start counts, exponent included: "-1e3x" is -1000, but the unfinished
    // exponent of "1e" is dropped.
    const std::tuple<Value, double, double> numbers[] = {
        {"2.5kg", 0, 2.5}, {"kg", 8, 8}, {Value(), 1, 1}, {"-1e3x", 0, -1000}, {".5", 0, 0.5}, {"1e", 0, 1},
    };
    for (const auto& [value, defaultValue, expected] : numbers)
        EXPECT_EQ(ObjectUtil::toNumber(value, defaultValue), expected) << value.toText();

    EXPECT_EQ(ObjectUtil::toString(Value(), "none"), "none");
    EXPECT_EQ(ObjectUtil::toString("", "none"), "none");
    EXPECT_EQ(ObjectUtil::toString(3, "none"), "3");
    EXPECT_EQ(ObjectUtil::toString(Value(nullptr)), "");
}

TEST(ObjectUtil, ReadsLooseSwitchesOfNone) {
    EXPECT_FALSE(ObjectUtil::toBoolean(Value()));
    EXPECT_TRUE(ObjectUtil::toBoolean(Value(), true));
}

TEST(ObjectUtil, MakesGuidsOfTheClockAndChance) {
    Runtime frames;
    const std::string guid = ObjectUtil::getGUID();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(guid, parts, std::regex("(\\d+)-(\\d+)")));
    // No frame is stepped between making the guid and reading the clock, so the two times must be
    // equal.
    EXPECT_EQ(parts[1], std::to_string(frames.clock().wallMillis()));
    EXPECT_LE(std::stoll(parts[2]), 99'999'998);
    EXPECT_NE(ObjectUtil::getGUID(), guid);
}

TEST(ObjectUtil, NamesTheDynamicClass) {
    // Held as a plain Object, so that only a lookup of the run-time type can answer Sprite.
    const Ref<Object> object = make<Sprite>();
    EXPECT_EQ(ObjectUtil::getClass(*object), typeid(Sprite));
}

} // namespace
} // namespace lumbrook
