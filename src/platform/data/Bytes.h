#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumbrook {

/// Binary data. It shares its type with text so that file contents and HTTP bodies pass between codecs uncopied.
using Bytes = std::string;
using BytesView = std::string_view;

/// Data that cannot be read, decoded or written. The message says why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// No decoder turns its input into more than this, however small the input was.
inline constexpr std::size_t MAX_DECODED_BYTES = std::size_t{128} << 20;
/// No decoder follows lists and objects deeper than this.
inline constexpr int MAX_NESTING = 128;

} // namespace lumbrook
