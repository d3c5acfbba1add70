/*
 * Writes and reads zip archives through libzip, on sources that wrap memory. Both directions open
 * an archive on a source and collect bytes with readAll(), which bounds their number, and
 * require() turns failures into DataError. Ownership needs care: a successful libzip call takes
 * over a reference to the source that a smart pointer here will release as well, so open() and
 * add() then take one more.
 */
#include "platform/data/Zip.h"

#include <zip.h>

#include <array>
#include <memory>

namespace lumbrook::zip {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// 1 January 1980, the earliest date a zip can hold.
constexpr zip_uint16_t FIXED_DATE = 1 << 5 | 1;
constexpr zip_uint32_t COMPRESSION_LEVEL = 6;

void require(bool condition, const char* failure) {
    if (!condition)
        throw DataError(failure);
}

Source sourceOf(BytesView bytes) {
    // The 0 leaves the bytes with the caller: the source only points at them, so they must outlive
    // it and the archive that uses it.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    require(source != nullptr, "Cannot make a zip buffer");
    return source;
}

Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // A failed opening takes over no reference, so the extra one may only be taken after this
    // check.
    require(archive != nullptr, "The data is not a zip archive");
    zip_source_keep(source.get()); // The archive has taken over one reference.
    return archive;
}

/// Calls `readChunk(buffer, size)` until it gives 0. The sizes that an archive declares are not trusted.
template <class ReadChunk>
Bytes readAll(ReadChunk readChunk, std::size_t maxSize) {
    Bytes bytes;
    std::array<char, 1 << 16> chunk;
    // An error is a negative count, which enters the loop and fails the first check.
    while (const zip_int64_t count = readChunk(chunk.data(), chunk.size())) {
        require(count > 0, "The zip archive is damaged");
        bytes.append(chunk.data(), count);
        // Checking after each chunk means that at most one chunk is held beyond the limit.
        require(bytes.size() <= maxSize, "The zip archive is too large");
    }
    return bytes;
}

void add(zip_t* archive, const std::string& name, BytesView content) {
    const Source source = sourceOf(content);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0, "Cannot add a file to the zip archive");
    zip_source_keep(source.get());
    // Without a fixed time the entry would carry the current one, and equal entries would give
    // different bytes.
    zip_file_set_dostime(archive, index, 0, FIXED_DATE, 0);
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, COMPRESSION_LEVEL);
}

} // namespace

Bytes write(const Entries& entries) {
    // The library writes nothing at all for no files; an empty archive is just its end record.
    if (entries.empty())
        return Bytes("PK\5\6").append(18, 0);

    const Source output = sourceOf({});
    Archive archive = open(output, ZIP_TRUNCATE);
    for (const auto& [name, content] : entries)
        add(archive.get(), name, content);
    // This is where the contents are read and packed, so the entries must live until here. A
    // failed close does not free the archive; its pointer then discards it, which is why the
    // release comes after the check.
    require(zip_close(archive.get()) == 0, "Cannot write the zip archive");
    archive.release(); // Closing has freed it.

    require(zip_source_open(output.get()) == 0, "Cannot write the zip archive");
    return readAll([&](char* buffer, std::size_t size) { return zip_source_read(output.get(), buffer, size); },
                   MAX_DECODED_BYTES);
}

Entries read(BytesView bytes, std::size_t maxSize) {
    require(!bytes.empty(), "The data is not a zip archive");
    // The temporary source pointer ends with this statement; the archive's own reference keeps the
    // source alive.
    const Archive archive = open(sourceOf(bytes), ZIP_RDONLY);
    Entries entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                      zip_fclose);
        require(name && file, "The zip archive is damaged");
        Bytes content =
            readAll([&](char* buffer, std::size_t size) { return zip_fread(file.get(), buffer, size); }, maxSize);
        // The limit is shared by all files: with 100 bytes allowed, a file of 60 leaves 40, and a
        // second of 50 throws. It cannot fall below 0, as readAll() has already checked the size.
        maxSize -= content.size();
        // Names that end in a slash are directories. Their content still counts towards the limit.
        if (!std::string_view(name).ends_with('/'))
            entries[name] = std::move(content);
    }
    return entries;
}

} // namespace lumbrook::zip
