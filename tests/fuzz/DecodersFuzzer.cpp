// The codecs of outside data. Each may refuse the bytes; none may crash, hang or balloon.

#include "FuzzTargets.h"
#include "platform/data/Amf3.h"
#include "platform/data/Base64.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/data/Xml.h"
#include "platform/data/Zip.h"
#include "platform/data/Zlib.h"

namespace lumbrook::fuzz {

namespace {

template <class Decode>
void attempt(Decode decode) {
    try {
        decode();
    } catch (const DataError&) {
    }
}

} // namespace

/// Whatever is read must also write, and read back to the same bytes.
void fuzzAmf3(BytesView bytes) {
    Value value;
    attempt([&] { value = amf3::decode(bytes); });
    const Bytes encoded = amf3::encode(value);
    expect(amf3::encode(amf3::decode(encoded)) == encoded, "an AMF3 value does not survive being written and read");
}

void fuzzDecoders(BytesView bytes) {
    json::write(json::tryParse(bytes));
    url::decodeForm(bytes);
    base64::decode(bytes);
    attempt([&] { zlib::decompress(bytes); });
    attempt([&] { zip::read(bytes); });
    attempt([&] { xml::parse(bytes); });
}

} // namespace lumbrook::fuzz
