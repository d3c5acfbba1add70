#pragma once

#include "platform/data/Bytes.h"

#include <span>
#include <string_view>

namespace lumbrook::fuzz {

/// How an input is wrapped. Mutations on a wrapped input are also made to what it wraps, which the wrapping would
/// otherwise keep out of reach: a changed byte of a deflated zip rarely leaves it readable.
enum class Wrapping { None, Amf3, Zip };

/// One kind of outside input and the code that takes it in. `test` may refuse the bytes in any way that the game
/// survives; it aborts on anything else. It may be called any number of times in one process.
struct Target {
    std::string_view name;
    void (*test)(BytesView bytes);
    Wrapping wrapping = Wrapping::None;
};

std::span<const Target> targets();
/// Null for an unknown name.
const Target* findTarget(std::string_view name);

void fuzzAmf3(BytesView bytes);
void fuzzDecoders(BytesView bytes);
void fuzzUsersFile(BytesView bytes);
void fuzzGameData(BytesView bytes);
void fuzzBundle(BytesView bytes);
void fuzzInitAnswer(BytesView bytes);
void fuzzRequests(BytesView bytes);

/// Stops the run with a message when `condition` is false: a finding.
void expect(bool condition, std::string_view finding);

} // namespace lumbrook::fuzz
