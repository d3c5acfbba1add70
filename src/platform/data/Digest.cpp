/*
 * Runs one-shot OpenSSL digests into a fixed buffer and turns the bytes they filled into hex text.
 */
#include "platform/data/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace lumbrook::digest {

namespace {

struct Result {
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    // Still 0 when the library produced no digest, which hex() reports by throwing.
    unsigned size = 0;

    std::string hex() const {
        if (size == 0)
            throw DataError("The digest is not available");
        return fmt::format("{:02x}", fmt::join(bytes.begin(), bytes.begin() + size, ""));
    }
};

std::string digestOf(BytesView bytes, const EVP_MD* algorithm) {
    Result result;
    EVP_Digest(bytes.data(), bytes.size(), result.bytes.data(), &result.size, algorithm, nullptr);
    return result.hex();
}

} // namespace

std::string md5(BytesView bytes) {
    return digestOf(bytes, EVP_md5());
}

std::string sha256(BytesView bytes) {
    return digestOf(bytes, EVP_sha256());
}

std::string hmacSha256(BytesView key, BytesView message) {
    Result result;
    // An empty view may carry a null pointer, so an empty key goes in as a non-null pointer with
    // length 0.
    HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), result.bytes.data(), &result.size);
    return result.hex();
}

} // namespace lumbrook::digest
