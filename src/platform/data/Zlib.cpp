/*
 * Packs and unpacks zlib streams in memory. Compressing takes one call, as the largest possible
 * result is known beforehand; decompressing goes chunk by chunk, as the stream does not tell its
 * full size.
 */
#include "platform/data/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace lumbrook::zlib {

Bytes compress(BytesView bytes) {
    // Goes in as the room available and comes back as the length used, to which the stream is then
    // cut.
    uLongf size = compressBound(bytes.size());
    Bytes stream(size, '\0');
    if (::compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK)
        throw DataError("Cannot compress the data");
    stream.resize(size);
    return stream;
}

Bytes decompress(BytesView stream, std::size_t maxSize) {
    z_stream state{};
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());
    if (inflateInit(&state) != Z_OK)
        throw DataError("Cannot start decompressing");
    // Made only once the start has succeeded, and frees the state on each throw below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&state, inflateEnd);

    Bytes bytes;
    std::array<char, 1 << 16> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = chunk.size();
        status = inflate(&state, Z_NO_FLUSH);
        // With its input used up before the end of the stream, inflate() reports Z_BUF_ERROR, so a
        // stream cut short throws here instead of looping forever.
        if (status != Z_OK && status != Z_STREAM_END)
            throw DataError("The compressed data is damaged or cut short");
        bytes.append(chunk.data(), chunk.size() - state.avail_out);
        if (bytes.size() > maxSize)
            throw DataError("The compressed data is too large");
    }
    return bytes;
}

} // namespace lumbrook::zlib
