/*
 * Holds the codecs to round trips, fixed outputs and malformed input. JSON, zlib, Zip and XML
 * answer what they cannot read with DataError, json::tryParse with an absent value and Base64 with
 * nullopt, while Url leaves broken escapes as they stand. The tests share no state and may run in
 * any order.
 */
#include "platform/data/Base64.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/data/Xml.h"
#include "platform/data/Zip.h"
#include "platform/data/Zlib.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumbrook {
namespace {

TEST(Json, WritesWhatItReads) {
    // Number keys ascend by value ahead of names, so the text already has the order that the
    // writer gives. 1767268800000 does not fit 32 bits and must come back without an exponent.
    const std::string text = R"({"2":[],"10":{},"a":[1,-2.5,1767268800000,true,null],"b":"é\n\"x\""})";
    EXPECT_EQ(json::write(json::parse(text)), text);
}

TEST(Json, WritesValuesThatJsonLacks) {
    // An absent member is dropped, but an absent list element becomes null, so that later ones
    // keep their index. NaN has no JSON form, and the byte FF is not valid UTF-8.
    const Value value = Value::object({{"gone", Value()}, {"list", Value::list({Value(), std::nan(""), "\xff"})}});
    EXPECT_EQ(json::write(value), "{\"list\":[null,null,\"\uFFFD\"]}");
}

TEST(Json, RejectsWhatIsNotJson) {
    // Well-formed brackets, but nested so deeply that a parser recursing once per level could
    // exhaust the stack: the depth must end in a DataError.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "1 2", "1e999", "<html>", deep}) {
        EXPECT_THROW(json::parse(text), DataError);
        EXPECT_TRUE(json::tryParse(text).isAbsent());
    }
}

TEST(Zlib, RestoresDataAndRefusesDamagedOrOversizedStreams) {
    const Bytes data(200'000, 'x');
    const Bytes stream = zlib::compress(data);
    EXPECT_EQ(zlib::decompress(stream, data.size()), data);
    EXPECT_EQ(zlib::decompress(zlib::compress("")), "");
    // The limit is inclusive: 200,000 bytes pass at 200,000 and fail at 199,999.
    EXPECT_THROW(zlib::decompress(stream, data.size() - 1), DataError);
    // The last byte belongs to the checksum that ends a zlib stream.
    EXPECT_THROW(zlib::decompress(stream.substr(0, stream.size() - 1)), DataError);
    EXPECT_THROW(zlib::decompress("not a stream"), DataError);
    EXPECT_THROW(zlib::decompress(""), DataError);
}

TEST(Zip, RestoresFilesAndRefusesDamagedOrOversizedArchives) {
    const zip::Entries entries = {{"a.txt", Bytes(100'000, 'a')}, {"dir/é.bin", Bytes(100'000, '\0')}, {"empty", ""}};
    Bytes archive = zip::write(entries);
    EXPECT_EQ(zip::read(archive), entries);
    EXPECT_EQ(zip::read(zip::write({})), zip::Entries());
    // No file is larger than 100,000 bytes, but together they hold 200,000: the limit applies to
    // the sum.
    EXPECT_THROW(zip::read(archive, 150'000), DataError);
    EXPECT_THROW(zip::read(archive.substr(0, archive.size() / 2)), DataError);
    EXPECT_THROW(zip::read(""), DataError);
    archive[60] ^= 0x55;
    EXPECT_THROW(zip::read(archive), DataError);
}

TEST(Xml, KeepsElementsAndAttributes) {
    const xml::Element atlas = xml::parse(xml::write(xml::parse(R"(<a>text<b name="x&amp;y" w="1.5" h="?"/></a>)")));
    ASSERT_EQ(atlas.children.size(), 1U);
    const xml::Element& region = atlas.children[0];
    EXPECT_EQ(region.text("name"), "x&y");
    EXPECT_EQ(region.number("w"), 1.5);
    // Text that is no number gives the fallback, just as a missing attribute does.
    EXPECT_EQ(region.number("h", 7), 7);
    EXPECT_EQ(region.number("missing", 7), 7);
    EXPECT_THROW(xml::parse("<a><b></a>"), DataError);
    EXPECT_THROW(xml::parse(""), DataError);
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(digest::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digest::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digest::hmacSha256("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(digest::hmacSha256({}, {}), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Base64, HandlesEveryPadding) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // In turn: padding left out, one digit (6 bits, too few for a byte), data after padding, and a
    // character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=v", "Zm*v"})
        EXPECT_EQ(base64::decode(text), std::nullopt) << text;
}

TEST(Url, EncodesAndDecodesForms) {
    const std::string form = url::encodeForm(Value::object({{"a b", "é&=+"}, {"gone", Value()}, {"n", 3}}));
    EXPECT_EQ(form, "a%20b=%C3%A9%26%3D%2B&n=3");
    // A form carries no types, so the number 3 comes back as text, and the absent member left no
    // trace.
    EXPECT_EQ(url::decodeForm(form), Value::object({{"a b", "é&=+"}, {"n", "3"}}));
    EXPECT_EQ(url::decode("a+b%zz%41%4"), "a b%zzA%4");
}

} // namespace
} // namespace lumbrook
