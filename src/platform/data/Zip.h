#pragma once

#include "platform/data/Bytes.h"

#include <map>

/// Zip archives in memory. Entry names are only ever keys: nothing is extracted to disk.
namespace lumbrook::zip {

/// File name to content.
using Entries = std::map<std::string, Bytes, std::less<>>;

/// Equal entries give equal bytes.
Bytes write(const Entries& entries);
/// Throws DataError when the archive is damaged or its files hold more than `maxSize` bytes together.
Entries read(BytesView archive, std::size_t maxSize = MAX_DECODED_BYTES);

} // namespace lumbrook::zip
