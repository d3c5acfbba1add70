#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"

/// Action Message Format 3, the format of the game data and the player's files.
namespace lumbrook::amf3 {

/// Equal values give equal bytes. Throws DataError for a value nested too deeply to be read back.
Bytes encode(const Value& value);

/// Reads the first value. Typed objects come back plain; an array with named members becomes an object, unless the
/// names are all indices; byte arrays and XML become text, vectors lists. Throws DataError for malformed or cyclic
/// data and for data that its references would blow up beyond MAX_DECODED_BYTES.
Value decode(BytesView bytes);
/// As decode(), for bytes that must hold the one value and nothing after it: throws DataError for bytes left over.
Value decodeWhole(BytesView bytes);

} // namespace lumbrook::amf3
