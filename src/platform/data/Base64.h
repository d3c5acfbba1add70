#pragma once

#include "platform/data/Bytes.h"

#include <optional>

namespace lumbrook::base64 {

std::string encode(BytesView bytes);
/// Unset when the text is not padded Base64.
std::optional<Bytes> decode(std::string_view text);

} // namespace lumbrook::base64
