/*
 * Tests the AMF3 reader and writer against bytes written out in hex, then the reader against data
 * that is cut, altered or built to be costly. Malformed input has to end in DataError: not in a
 * crash, a full stack or exhausted memory. The last test decodes its large files in child
 * processes under a memory limit and learns the result from their exit codes.
 */
#include "platform/data/Amf3.h"

#include "platform/data/Json.h"
#include "platform/runtime/SeededRandom.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace lumbrook {
namespace {

Bytes fromHex(std::string digits) {
    // Spaces only group the digits for the reader; what remains is taken two digits to a byte.
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t index = 0; index < digits.size(); index += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(index, 2), nullptr, 16));
    return bytes;
}

TEST(Amf3, ReadsAndWritesThePublishedEncodings) {
    // These are checked in both directions. Integers have 29 bits with the sign, so 268435456 is
    // written as a double, as is -0.0, whose sign an integer would lose. A repeated text or set of
    // traits becomes a reference. An empty member name would end the list of dynamic members, so
    // the last case writes it as a sealed one: 1b means one sealed member, with dynamic ones to
    // follow.
    const std::pair<Value, const char*> cases[] = {
        {Value(), "00"},
        {nullptr, "01"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16384, "04 81 80 00"},
        {2097152, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {268435456, "05 41b0000000000000"},
        {0.5, "05 3fe0000000000000"},
        {-0.0, "05 8000000000000000"},
        {Value::Date{2}, "08 01 4000000000000000"},
        {Value::list({"", "ab", "ab"}), "09 07 01 0601 06056162 0600"},
        {json::parse(R"([{"a":1},{"a":2}])"), "09 05 01 0a0b01 0361 0401 01 0a01 00 0402 01"},
        {json::parse(R"({"":1,"a":{}})"), "0a1b0101 0401 0361 0a0b01 01 01"},
    };
    for (const auto& [value, digits] : cases) {
        EXPECT_EQ(amf3::encode(value), fromHex(digits)) << digits;
        EXPECT_EQ(amf3::decode(fromHex(digits)), value) << digits;
    }
}

TEST(Amf3, ReadsWhatOtherWritersProduce) {
    // Only decoded, since the writer would choose other bytes for some of these values.
    const std::pair<const char*, const char*> cases[] = {
        {"09 05 01 0a0b01 0361 0401 01 0a02", R"([{"a":1},{"a":1}])"},      // An object reference.
        {"09 05 01 0a13 0354 0378 0401 0a01 0402", R"([{"x":1},{"x":2}])"}, // A class and a trait reference.
        {"09 03 0333 0409 01 0407", "[7,null,null,9]"},                     // Sparse.
        {"09 03 0361 0409 01 0407", R"({"0":7,"a":9})"},                    // Associative.
        {"09 01 13393939393939393939 03 01", R"({"999999999":true})"},      // Too sparse for a list.
        {"0d 05 00 00000001 ffffffff", "[1,-1]"},
        {"11 03 00 0405 03", R"({"5":true})"},
        {"0c 05 6869", R"("hi")"},
    };
    for (const auto& [digits, expected] : cases)
        EXPECT_EQ(json::write(amf3::decode(fromHex(digits))), expected);
}

TEST(Amf3, RejectsMalformedData) {
    // "09 03 01 0900" is a list whose one item refers to the list itself. The last two announce
    // 268,435,455 items and 33,554,431 sealed members with next to nothing behind them, so a count
    // must not be trusted before the data is there.
    for (const char* digits : {"", "12", "05 00", "06 09 61", "06 00", "0a 00", "0a 01", "0a 07 01", "09 03 01 0900",
                               "09 ffffffff 01", "0a fffffff3 01"})
        EXPECT_THROW(amf3::decode(fromHex(digits)), DataError) << digits;
}

TEST(Amf3, BoundsDepthAndTheExpansionOfReferences) {
    std::string nested;
    // Each round opens a list of one item inside the one before.
    for (int level = 0; level < 100'000; ++level)
        nested += "090301";
    EXPECT_THROW(amf3::decode(fromHex(nested + "01")), DataError);

    // A list of lists, each of which holds `copies` references to the one before.
    const auto chain = [](int length, int copies) {
        // Always two bytes, which is enough for numbers up to 16383.
        const auto u29 = [](int number) { return fmt::format("{:02x}{:02x}", number >> 7 | 0x80, number & 0x7f); };
        // The outer list is number 0 in the reference table and the empty list, 090101, is number
        // 1. The list made in round `index` therefore refers to the one before it by `index`
        // itself.
        std::string digits = "09" + u29((length + 1) << 1 | 1) + "01 090101";
        for (int index = 1; index <= length; ++index) {
            digits += "09" + u29(copies << 1 | 1) + "01";
            for (int copy = 0; copy < copies; ++copy)
                digits += "09" + u29(index << 1);
        }
        return fromHex(digits);
    };
    EXPECT_EQ(amf3::decode(chain(5, 2)).size(), 6U);
    // Written out in full, the last list would hold 2 to the power of 60 empty ones, from a file
    // of a few hundred bytes. The chain of 200 below does not multiply, but nests too deep.
    EXPECT_THROW(amf3::decode(chain(60, 2)), DataError);
    EXPECT_THROW(amf3::decode(chain(200, 1)), DataError);
}

TEST(Amf3, SurvivesCorruptionAnywhere) {
    const Bytes intact = amf3::encode(json::parse(R"({"users":{"a":{"n":[1,2.5,"x","x",{"n":null}]}},"on":true})"));
    for (std::size_t length = 0; length < intact.size(); ++length)
        EXPECT_THROW(amf3::decode(intact.substr(0, length)), DataError);

    // The fixed seed gives the same 3000 inputs in each run. Odd rounds write any byte; even ones
    // stay within 0 to 18, where the type markers lie, so that more changes turn one type into
    // another.
    SeededRandom random(7);
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = intact;
        for (int change = 0; change < 3; ++change)
            bytes[random.integer(0, bytes.size() - 1)] = static_cast<char>(random.integer(0, round % 2 ? 255 : 18));
        Value value;
        try {
            value = amf3::decode(bytes);
        } catch (const DataError&) {
            continue;
        }
        // Whatever still decodes must also survive being written and read again.
        EXPECT_EQ(json::write(amf3::decode(amf3::encode(value))), json::write(value));
    }
}

/// The U29 header of AMF3, in its one to four bytes.
Bytes u29(std::uint32_t number) {
    Bytes bytes;
    // From 2 to the power of 21 on there are four bytes, and the last carries eight bits instead
    // of seven.
    if (number >= 1 << 21) {
        for (int shift = 22; shift >= 8; shift -= 7)
            bytes += static_cast<char>((number >> shift & 0x7f) | 0x80);
        return bytes + static_cast<char>(number & 0xff);
    }
    // Leading groups of zeros are left out: 128 skips the shift by 14, gives 81 for the shift by
    // 7, and ends in 00.
    for (int shift = 14; shift > 0; shift -= 7)
        if (number >> shift)
            bytes += static_cast<char>((number >> shift & 0x7f) | 0x80);
    return bytes + static_cast<char>(number & 0x7f);
}

/// About eight megabytes each, of small values that cost much more memory than they take bytes.
std::vector<std::pair<std::string, Bytes>> hostileFiles() {
    constexpr std::uint32_t BYTES = 7'800'000;
    // The first item stands apart because later ones may refer to it: in "objects" it spells out
    // the traits, which the others name in one byte.
    const auto listOf = [](std::uint32_t count, const Bytes& first, const Bytes& each) {
        Bytes bytes = "\x09" + u29(count << 1 | 1) + "\x01" + first;
        for (std::uint32_t index = 1; index < count; ++index)
            bytes += each;
        return bytes;
    };
    Bytes members = "\x0a\x0b\x01";
    // A member takes five bytes: 07 for a name of three bytes, the name, and 01 for null. There
    // are 26 * 26 * 128 = 86,528 names, so the 1,560,000 members repeat them.
    for (std::uint32_t index = 0; index < BYTES / 5; ++index)
        members +=
            "\x07" + Bytes{char('a' + index % 26), char('a' + index / 26 % 26), char('a' + index / 676 % 128)} + "\x01";
    return {{"integers", listOf(BYTES / 2, "\x04\x00", "\x04\x00")},
            {"lists", listOf(BYTES / 3, "\x09\x01\x01", "\x09\x01\x01")},
            {"objects", listOf(BYTES / 3, "\x0a\x0b\x01\x01", "\x0a\x01\x01")},
            {"members", members + "\x01"},
            {"texts", listOf(BYTES / 2, "\x06\x21" + Bytes(16, 'x'), "\x06\x00")}};
}

/// The address space that the process takes now, in bytes.
std::size_t addressSpace() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:"))
            return std::stoull(line.substr(7)) * 1024;
    return 0;
}

TEST(Amf3, AHostileFileFailsWithinItsMemoryBudget) {
    // The decoded data's budget, and room for the heap's own slack.
    constexpr std::size_t LIMIT = MAX_DECODED_BYTES + (std::size_t{32} << 20);
    for (const auto& [name, bytes] : hostileFiles()) {
        // The limit would stay with the process that sets it, so each file gets a child of its
        // own.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The limit counts everything mapped, so what the child inherits is added to the
            // budget.
            const rlimit limit{.rlim_cur = addressSpace() + LIMIT, .rlim_max = RLIM_INFINITY};
            int outcome = setrlimit(RLIMIT_AS, &limit) == 0 ? 2 : 4;
            try {
                amf3::decode(bytes);
                outcome = 3;
            } catch (const DataError&) {
                // Only a DataError under a working limit counts as success; if setrlimit failed,
                // the result stays 4.
                outcome = outcome == 2 ? 0 : 4;
            } catch (const std::bad_alloc&) {
                outcome = 1;
            }
            // Leaves without running the exit handlers and static destructors that the child
            // inherited from the test program.
            std::_Exit(outcome);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // 1: out of memory first; 3: decoded whole.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " ended with " << WEXITSTATUS(status);
    }
}

} // namespace
} // namespace lumbrook
