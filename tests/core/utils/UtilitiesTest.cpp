/*
 * Pins down the text, number and list helpers through tables of inputs and expected results,
 * mostly at thresholds, halves, empty input and NaN. Tests that draw at random hold a Runtime
 * while they do so, and they check what must be true of every draw instead of exact values. NaN
 * results are tested with isnan, since NaN equals nothing, itself included.
 */
#include "core/utils/ArrayUtil.h"
#include "core/utils/ObjectUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/runtime/Runtime.h"

#include <gmock/gmock.h>

namespace lumbrook {
namespace {

using testing::ElementsAre;

TEST(StringUtil, FormatsCountdowns) {
    // Each expected text joins the results for all patterns, in the order of the inner loop below.
    // Days round up, so 5.9 seconds are 1 day and 90000 seconds are 2, whereas seconds drop their
    // fraction. Hours run on past 24, "m" gives the minutes within the hour, and the shorter clock
    // patterns grow an hour part once it is needed. The unknown pattern "other" adds nothing,
    // hence the double bar at the end.
    const std::pair<double, const char*> cases[] = {
        {0, "0|0h|00h|00:00:00|0m|0:00|00:00|0||"},
        {5.9, "1|0h|00h|00:00:05|0m|0:05|00:05|5||"},
        {65, "1|0h|00h|00:01:05|1m|1:05|01:05|01:05||"},
        {3725, "1|1h|01h|01:02:05|2m|1:02:05|1:02:05|01:02:05||"},
        {90000, "2|25h|25h|25:00:00|0m|25:00:00|25:00:00|25:00:00||"},
    };
    for (const auto& [seconds, expected] : cases) {
        std::string texts;
        for (const char* pattern : {"dd", "h", "hh", "hhmmss", "m", "mss", "mmss", "ss", "other"})
            texts += StringUtil::formatTime(seconds, pattern) + '|';
        EXPECT_EQ(texts, expected);
    }
}

TEST(StringUtil, GroupsAndShortensNumbers) {
    // A unit applies only above its threshold: exactly 1000 stays as it is and 1000000 is still
    // "1000k", while one more makes "1M". The single decimal is cut, not rounded, so 999999 gives
    // "999.9k" and never reaches a thousand k.
    const std::tuple<int, const char*, const char*> cases[] = {
        {123, "123", "123"},
        {1000, "1,000", "1000"},
        {1500, "1,500", "1.5k"},
        {999999, "999,999", "999.9k"},
        {1000000, "1,000,000", "1000k"},
        {1000001, "1,000,001", "1M"},
        {1290000, "1,290,000", "1.2M"},
    };
    for (const auto& [number, grouped, shortened] : cases) {
        EXPECT_EQ(StringUtil::addDigitSeparators(number), grouped);
        EXPECT_EQ(StringUtil::compressNumber(number), shortened);
    }
}

TEST(StringUtil, ReadsPricesInAnyLocale) {
    // Columns are price, amount, currency, whether the currency comes first, and decimal point.
    // Between digits, a lone mark with three digits after it groups thousands, as in "Rp 15.000",
    // and with one or two it is the decimal point, as in "12,5 zł". Where both marks occur, the
    // later one is the decimal point. Reading stops at a dash, and a price without a currency
    // counts as having it in front.
    const std::tuple<const char*, double, const char*, bool, const char*> cases[] = {
        {" US$ 1,234.56", 1234.56, "US$", true, "."},
        {"1.234,56 €", 1234.56, "€", false, ","},
        {"12,5 zł", 12.5, "zł", false, ","},
        {"Rp 15.000", 15000, "Rp", true, "."},
        {"¥1,200", 1200, "¥", true, "."},
        {"12-3", 12, "", true, "."},
        // Without a point, a text of one or two characters counts as having one before it.
        {",5", 5, "", true, "."},
        {"5.", 5, "", true, ","},
        {"1.234", 1234, "", true, "."},
        {"0,99", 0.99, "", true, ","},
    };
    for (const auto& [price, amount, currency, isBefore, point] : cases) {
        EXPECT_EQ(StringUtil::extractAmount(price), amount);
        EXPECT_EQ(StringUtil::extractCurrency(price), currency);
        EXPECT_EQ(StringUtil::isCurrencyBeforeAmount(price), isBefore) << price;
        EXPECT_EQ(StringUtil::getDecimalPoint(price), point) << price;
    }
    // A text without digits has no amount, which is told apart from a price of 0.
    EXPECT_TRUE(std::isnan(StringUtil::extractAmount("Free")));
}

TEST(StringUtil, ComparesEscapesAndStripsMarkup) {
    EXPECT_TRUE(StringUtil::stringsAreEqual("Lumbrook", "LUMBROOK", false));
    EXPECT_FALSE(StringUtil::stringsAreEqual("Lumbrook", "LUMBROOK", true));
    EXPECT_FALSE(StringUtil::stringsAreEqual("Lumbrook", "Lumbroo", false));
    EXPECT_EQ(StringUtil::escapeHTMLText(R"(<a href="x">Tom & 'Jerry'</a>)"),
              "&lt;a href=&quot;x&quot;&gt;Tom &amp; &apos;Jerry&apos;&lt;/a&gt;");
    // Escaping is not idempotent: the ampersand of an existing entity is escaped again, so a text
    // must go through it once.
    EXPECT_EQ(StringUtil::escapeHTMLText("&lt;"), "&amp;lt;");
    // A tag runs from its "<" to the next ">", even over another "<": in the second case "<b <i>"
    // goes as one. An unclosed "<" stays, and so do comparison signs in prose.
    const std::pair<const char*, const char*> stripped[] = {
        {"<b>Bold</b> text", "Bold text"},
        {"a <b <i>c</i>", "a c"},
        {"1 < 2\n3 > 2", "1 < 2\n3 > 2"},
        {"open <tag", "open <tag"},
    };
    for (const auto& [html, text] : stripped)
        EXPECT_EQ(StringUtil::stripHtml(html), text) << html;
    EXPECT_EQ(StringUtil::getCurrency("zł"), "PLN");
    EXPECT_EQ(StringUtil::getCurrency("€"), "EUR");
    // The code lookup hands the symbol back as it came, where getCurrency above turns it into
    // "PLN".
    EXPECT_EQ(StringUtil::getCurrencyCode("zł"), "zł");
    EXPECT_EQ(StringUtil::formatTime(5, StringUtil::S_FORMAT), "5");
}

TEST(StringUtil, ReadsVersions) {
    // The three parts become one comparable number, major * 1,000,000 + minor * 1,000 + patch, so
    // 2.10.3 ranks above 2.1 although it would not as a decimal. A missing patch counts as 0,
    // whatever follows the third number is ignored, and an unreadable minor part gives NaN.
    EXPECT_EQ(StringUtil::getVersionNumber("ver 2.10.3"), 2'010'003);
    EXPECT_EQ(StringUtil::getVersionNumber("v15.0.57b.9"), 15'000'057);
    EXPECT_EQ(StringUtil::getVersionNumber("2.1"), 2'001'000);
    EXPECT_TRUE(std::isnan(StringUtil::getVersionNumber("2.x")));
    EXPECT_EQ(StringUtil::getMajorVersion("v15.0.57"), "v15.0");
}

TEST(MathUtil, RoundsHalvesUpwardsAndUnwrapsAngles) {
    // -25 lies halfway between -30 and -20, and a half goes towards the greater.
    EXPECT_EQ(MathUtil::roundToNearest(-25, 10), -20);
    // By default two decimals are kept and the rest is cut off.
    EXPECT_EQ(MathUtil::roundNumber(1.239), 1.23);
    EXPECT_EQ(MathUtil::roundNumber(1.231, 2, MathUtil::ROUND_CEIL), 1.24);
    EXPECT_EQ(MathUtil::roundNumber(1.235, 2, MathUtil::ROUND_ROUND), 1.24);
    // An unknown mode returns the number untouched.
    EXPECT_EQ(MathUtil::roundNumber(1.239, 2, "nearest"), 1.239);
    EXPECT_EQ(MathUtil::unwrapDegrees(270), -90);
    // -540 is one and a half turns, and the half-turn left over comes out as -180.
    EXPECT_EQ(MathUtil::unwrapDegrees(-540), -180);
    // NaN becomes 0 here instead of spreading into later sums.
    EXPECT_EQ(MathUtil::degreesToRadians(std::nan("")), 0);
    EXPECT_NEAR(MathUtil::toCartesian({.r = 10, .q = 90}).y, 10, 1e-9);
}

TEST(MathUtil, SumsConvertsAndWritesHex) {
    EXPECT_EQ(MathUtil::sum({1, 2, 3.5}), 6.5);
    EXPECT_TRUE(std::isnan(MathUtil::sum({1, std::nan("")})));
    EXPECT_EQ(MathUtil::average({1, 2, 6}), 3);
    EXPECT_TRUE(std::isnan(MathUtil::average({})));

    // The angle is the half-turn atan, so a point behind the origin gets that of the point ahead of it.
    const MathUtil::Polar behind = MathUtil::toPolar({-3, -3});
    EXPECT_NEAR(behind.r, std::sqrt(18), 1e-12);
    EXPECT_NEAR(behind.q, 45, 1e-12);
    // With x at 0 the quotient y / x is not finite, yet the angle must be a quarter-turn. The
    // second argument asks for radians.
    EXPECT_NEAR(MathUtil::toPolar({0, 2}, true).q, std::numbers::pi / 2, 1e-12);

    // Eight digits are written, lowest byte first unless the second argument is true. Only the low
    // 32 bits count: the leading 1 of 0x1'0000'00ab is dropped, and -1 shows its two's complement.
    const std::tuple<std::int64_t, const char*, const char*> hex[] = {
        {255, "ff000000", "000000ff"},
        {0x12345678, "78563412", "12345678"},
        {-1, "ffffffff", "ffffffff"},
        {0x1'0000'00ab, "ab000000", "000000ab"},
    };
    for (const auto& [number, little, big] : hex) {
        EXPECT_EQ(MathUtil::toHex(number), little);
        EXPECT_EQ(MathUtil::toHex(number, true), big);
    }
}

TEST(MathUtil, APointOnALineIsAtItsShare) {
    const Runtime frames;
    // A quarter of the way: 10 + 0.25 * 10 = 12.5 and 0 + 0.25 * 40 = 10.
    EXPECT_EQ(MathUtil::randomPositionLine({10, 0}, {20, 40}, 0.25), (Point{12.5, 10}));
    EXPECT_EQ(MathUtil::randomPositionLine({3, 3}, {3, 3}), (Point{3, 3}));
    const Point drawn = MathUtil::randomPositionLine({0, 0}, {10, 20});
    // Exact equality is fair here, because doubling a floating-point number loses no precision.
    EXPECT_EQ(drawn.y, 2 * drawn.x);
    EXPECT_TRUE(drawn.x >= 0 && drawn.x < 10);
}

TEST(MathUtil, RandomIntIncludesBothEnds) {
    const Runtime frames;
    std::set<int> drawn;
    // With four possible values drawn evenly, the chance that 200 draws miss a given one is about
    // 1 in 10^25.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(MathUtil::randomInt(-2, 1));
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1));
}

TEST(ArrayUtil, ShufflesAndDrawsWithoutLosingElements) {
    const Runtime frames;
    std::vector<int> numbers = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> shuffled = ArrayUtil::shuffle(numbers);
    // The shuffled list is a new one and the input keeps its order. Eight elements have 40320
    // orders, so an even shuffle seldom returns the one it was given.
    EXPECT_NE(shuffled, numbers);
    std::vector<int> drawn;
    // True removes each drawn element, and the empty list answers nullopt, which ends the loop.
    // Without the removal it would run forever.
    while (const auto number = ArrayUtil::getRandomElement(numbers, true))
        drawn.push_back(*number);
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(shuffled));
    EXPECT_EQ(ArrayUtil::getRandomElement(numbers), std::nullopt);
}

TEST(ArrayUtil, JoinsCopiesAndCounts) {
    // A union drops repeats within either list and keeps the order of first appearance, whereas
    // the intersection below keeps the first list's repeats.
    EXPECT_THAT(ArrayUtil::union_(std::vector{1, 2, 1}, std::vector{2, 3, 3}), ElementsAre(1, 2, 3));
    EXPECT_THAT(ArrayUtil::intersect(std::vector{1, 1, 2}, std::vector{1}), ElementsAre(1, 1));
    EXPECT_THAT(ArrayUtil::getUniqueArray(std::vector{4, 4, 5, 4}), testing::UnorderedElementsAre(4, 5));
    const std::vector<Point> points = {{1, 0}, {2, 0}, {1, 5}, {3, 5}};
    // The first element with a given y stands for the others: (1, 0) for y = 0 and (1, 5) for y =
    // 5.
    EXPECT_THAT(ArrayUtil::getUniqueArrayByProperty(points, &Point::y),
                testing::UnorderedElementsAre(Point{1, 0}, Point{1, 5}));
    // Counts are keyed by the value's text, so 2.0 is found under "2".
    const std::map<std::string, int> counts = ArrayUtil::countArrayValues(std::vector{1.5, 2.0, 1.5});
    EXPECT_THAT(counts,
                ElementsAre(std::pair<const std::string, int>("1.5", 2), std::pair<const std::string, int>("2", 1)));
    EXPECT_THAT(ArrayUtil::countArrayValues(std::vector<std::string>{"a", "b", "a"}),
                ElementsAre(std::pair<const std::string, int>("a", 2), std::pair<const std::string, int>("b", 1)));

    const std::vector<int> list = {3, 1};
    EXPECT_EQ(ArrayUtil::copyArray(&list), list);
    // The list is passed by pointer so that a missing one can be told from an empty one.
    EXPECT_EQ(ArrayUtil::copyArray<int>(nullptr), std::nullopt);
    EXPECT_TRUE(ArrayUtil::arraysAreEqual(list, {3, 1}));
    EXPECT_FALSE(ArrayUtil::arraysAreEqual(list, {1, 3}));
    EXPECT_THAT(ArrayUtil::toArray(std::map<int, int>{{2, 20}, {1, 10}}),
                ElementsAre(std::pair<const int, int>(1, 10), std::pair<const int, int>(2, 20)));
    std::vector<int> kept = {7, 8};
    const Runtime frames;
    EXPECT_TRUE(ArrayUtil::getRandomElement(kept, false));
    EXPECT_EQ(kept.size(), 2u);
}

TEST(ArrayUtil, RemovingAndJoiningTakeANumberForItsText) {
    std::vector<Value> mixed = {1, "1", 2, "2.5", 1};
    // Removal takes out every match, and the number 1 also matches the text "1".
    ArrayUtil::removeValueFromArray(mixed, 1);
    EXPECT_THAT(mixed, ElementsAre(Value(2), Value("2.5")));
    ArrayUtil::removeValueFromArray(mixed, Value(2.5));
    EXPECT_THAT(mixed, ElementsAre(Value(2)));
    // The text "1" is taken for the number already present, but true is not, so it joins as an
    // element of its own.
    EXPECT_THAT(ArrayUtil::union_(std::vector<Value>{1, "x"}, std::vector<Value>{"1", 2, Value(true)}),
                ElementsAre(Value(1), Value("x"), Value(2), Value(true)));
    // Everywhere else a number and a text differ.
    EXPECT_THAT(ArrayUtil::createUniqueCopy(std::vector<Value>{1, "1"}), ElementsAre(Value(1), Value("1")));
    EXPECT_FALSE(ArrayUtil::arrayContainsValue(std::vector<Value>{"1"}, Value(1)));
}

TEST(ArrayUtil, MeasuresPassOverNaNAndPreferTheEarliest) {
    const std::vector<Point> points = {{std::nan(""), 0}, {-5, 1}, {-2, 2}, {-2, 3}, {-5, 4}};
    EXPECT_EQ(ArrayUtil::getMaxElement(points, &Point::x)->y, 2);
    EXPECT_EQ(ArrayUtil::getMinElement(points, &Point::x)->y, 1);
    // The NaN adds nothing to the sum but still counts as an element: -14 / 5 = -2.8. Leaving it
    // out altogether would give -3.5.
    EXPECT_EQ(ArrayUtil::getAvgValue(points, &Point::x), -2.8);
    // Without a measure the elements themselves are averaged, and the last argument rounds 2.5 up
    // to 3.
    EXPECT_EQ(ArrayUtil::getAvgValue(std::vector{2, 3}, {}, true), 3);
}

TEST(ObjectUtil, ReadsLooseSwitches) {
    for (const Value& value : {Value("TRUE"), Value(1), Value(true)})
        EXPECT_TRUE(ObjectUtil::toBoolean(value));
    // A recognised "off" wins over a default of true. The default decides only for texts such as
    // "yes" below, which are neither on nor off.
    for (const Value& value : {Value("0"), Value(false)})
        EXPECT_FALSE(ObjectUtil::toBoolean(value, true));
    EXPECT_TRUE(ObjectUtil::toBoolean("yes", true));
    EXPECT_FALSE(ObjectUtil::toBoolean("yes"));
}

} // namespace
} // namespace lumbrook
