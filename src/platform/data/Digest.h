#pragma once

#include "platform/data/Bytes.h"

/// Digests, each as lower-case hexadecimal text.
namespace lumbrook::digest {

std::string md5(BytesView bytes);
std::string sha256(BytesView bytes);
std::string hmacSha256(BytesView key, BytesView message);

} // namespace lumbrook::digest
