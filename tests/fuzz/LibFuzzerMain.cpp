// The entry points of libFuzzer. The program's name, as given by tests/fuzz/run, picks the target: fuzz-users.

#include "FuzzTargets.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/data/Zip.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace lumbrook;

/// Room for a mutation to grow the text that it works on.
constexpr std::size_t GROWTH = 256;

const fuzz::Target* chosen = nullptr;

void mutate(Bytes& bytes) {
    const std::size_t size = bytes.size();
    bytes.resize(size + GROWTH);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

/// The value as JSON text, mutated and encoded again. Throws DataError where the text no longer parses.
Bytes mutateAmf3(BytesView bytes) {
    Bytes text = json::write(amf3::decode(bytes));
    mutate(text);
    const Value mutated = json::tryParse(text);
    if (mutated.isAbsent())
        throw DataError("the mutated text is not JSON");
    return amf3::encode(mutated);
}

/// One file of the archive mutated, the archive written again.
Bytes mutateZip(BytesView bytes, unsigned choice) {
    zip::Entries entries = zip::read(bytes);
    if (entries.empty())
        throw DataError("there is no file to mutate");
    auto entry = entries.begin();
    std::advance(entry, choice % entries.size());
    mutate(entry->second);
    return zip::write(entries);
}

} // namespace

/// Half of the mutations are libFuzzer's own on the bytes; the other half work on what a wrapped input wraps.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const auto plainly = [&] { return LLVMFuzzerMutate(data, size, maxSize); };
    if (chosen->wrapping == fuzz::Wrapping::None || seed % 2 == 0)
        return plainly();
    try {
        const BytesView bytes(reinterpret_cast<const char*>(data), size);
        const Bytes mutated = chosen->wrapping == fuzz::Wrapping::Amf3 ? mutateAmf3(bytes) : mutateZip(bytes, seed / 2);
        if (mutated.size() > maxSize)
            return plainly();
        std::memcpy(data, mutated.data(), mutated.size());
        return mutated.size();
    } catch (const DataError&) {
        return plainly();
    }
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    using namespace lumbrook::fuzz;
    const std::string name = std::filesystem::path((*argv)[0]).filename().string();
    chosen = name.starts_with("fuzz-") ? findTarget(std::string_view(name).substr(5)) : nullptr;
    if (!chosen) {
        std::fprintf(stderr, "Run this program as fuzz-TARGET, where TARGET is one of:");
        for (const Target& target : targets())
            std::fprintf(stderr, " %.*s", static_cast<int>(target.name.size()), target.name.data());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->test(BytesView(reinterpret_cast<const char*>(data), size));
    return 0;
}
