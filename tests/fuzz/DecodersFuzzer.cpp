// Feeds arbitrary bytes to every decoder of outside data. Each may refuse them; none may crash, hang or balloon.

#include "platform/data/Amf3.h"
#include "platform/data/Base64.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/data/Xml.h"
#include "platform/data/Zip.h"
#include "platform/data/Zlib.h"

#include <cstdlib>

using namespace lumbrook;

namespace {

template <class Decode>
void attempt(Decode decode) {
    try {
        decode();
    } catch (const DataError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BytesView bytes(reinterpret_cast<const char*>(data), size);

    Value value;
    attempt([&] { value = amf3::decode(bytes); });
    const Bytes encoded = amf3::encode(value);
    if (amf3::encode(amf3::decode(encoded)) != encoded)
        std::abort();

    json::write(json::tryParse(bytes));
    url::decodeForm(bytes);
    base64::decode(bytes);
    attempt([&] { zlib::decompress(bytes); });
    attempt([&] { zip::read(bytes); });
    attempt([&] { xml::parse(bytes); });
    return 0;
}
