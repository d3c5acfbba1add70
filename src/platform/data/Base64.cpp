/*
 * Wraps OpenSSL's block coder, sizing the output in advance and trimming it to the real length
 * afterwards.
 */
#include "platform/data/Base64.h"

#include <openssl/evp.h>

namespace lumbrook::base64 {

std::string encode(BytesView bytes) {
    // The encoder also writes a closing NUL, hence the extra byte, which the resize drops: 4 bytes
    // give 8 characters in a buffer of 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<Bytes> decode(std::string_view text) {
    // Counts everything from the first "=" on: 2 for "QQ==".
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (padding > 2 || (padding > 0 && text.back() != '='))
        return std::nullopt;
    Bytes bytes(text.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // Failure is -1, which is below even a padding of 0.
    if (size < static_cast<int>(padding))
        return std::nullopt;
    bytes.resize(size - padding); // The library decodes the padding as zeros.
    return bytes;
}

} // namespace lumbrook::base64
