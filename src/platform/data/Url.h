#pragma once

#include "platform/data/Value.h"

namespace lumbrook::url {

/// Percent-encodes everything but letters, digits and "-._~".
std::string encode(std::string_view text);
/// Undoes percent-encoding, and reads "+" as a blank. A malformed escape stays as it is.
std::string decode(std::string_view text);

/// An object's members as "name=text&...", for a form body or a query. Absent members are left out; null is "null".
std::string encodeForm(const Value& fields);
/// An object of texts.
Value decodeForm(std::string_view form);

/// The scheme in lower case; empty for a path.
std::string scheme(std::string_view address);
/// True for http and https.
bool isWeb(std::string_view address);
/// The address without its query and fragment.
std::string_view withoutQuery(std::string_view address);

} // namespace lumbrook::url
