#pragma once

#include "platform/data/Bytes.h"

namespace lumbrook::zlib {

Bytes compress(BytesView bytes);
/// Throws DataError when the stream is damaged, cut short or holds more than `maxSize` bytes.
Bytes decompress(BytesView stream, std::size_t maxSize = MAX_DECODED_BYTES);

} // namespace lumbrook::zlib
