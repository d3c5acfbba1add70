/*
 * Escapes text for addresses, converts objects to form bodies and back, and cuts addresses apart
 * by scanning their characters. The form functions rest on encode() and decode(). Decoding splits
 * at the separators before it unescapes, so that an escaped "&" or "=" stays inside its name or
 * text.
 */
#include "platform/data/Url.h"

#include <fmt/format.h>

#include <charconv>

namespace lumbrook::url {

namespace {

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isLetterDigitOr(char character, std::string_view others) {
    return isLetter(character) || (character >= '0' && character <= '9') || others.find(character) != others.npos;
}

/// Removes the text up to and including the first separator, or all of it, and returns it without the separator.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator the head is the whole text, and min() keeps the removal from going one
    // past its end.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

} // namespace

std::string encode(std::string_view text) {
    std::string encoded;
    // This goes byte by byte, so a letter of two UTF-8 bytes gives two escapes: "é" becomes
    // "%C3%A9". The cast to unsigned keeps such bytes from being formatted as negative numbers.
    for (const char character : text) {
        if (isLetterDigitOr(character, "-._~"))
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return encoded;
}

std::string decode(std::string_view text) {
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char* digits = text.data() + index + 1;
        unsigned char byte = 0;
        // Both digits must be there and be used up: "%4" at the end and "%4G" fail here, and their
        // "%" is copied as it is.
        if (text[index] == '%' && index + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            index += 2;
        } else {
            decoded += text[index] == '+' ? ' ' : text[index];
        }
    }
    return decoded;
}

std::string encodeForm(const Value& fields) {
    std::string form;
    for (const auto& [name, value] : fields.members()) {
        if (!value.isAbsent())
            form += (form.empty() ? "" : "&") + encode(name) + '=' + encode(value.textOr("null"));
    }
    return form;
}

Value decodeForm(std::string_view form) {
    Value fields = Value::object();
    while (!form.empty()) {
        std::string_view field = takeUntil(form, '&');
        // Only the first "=" splits: "a=b=c" gives a the text "b=c". A field without "=" gets an
        // empty text, one without a name is dropped, and a repeated name keeps its last text.
        if (const std::string_view name = takeUntil(field, '='); !name.empty())
            fields.set(decode(name), decode(field));
    }
    return fields;
}

std::string scheme(std::string_view address) {
    std::string name;
    for (const char character : address) {
        if (character == ':')
            return name;
        if (name.empty() ? !isLetter(character) : !isLetterDigitOr(character, "+-."))
            break;
        name += character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    }
    // No colon was found, or a character that no scheme holds came first, like the slash in
    // "img/a:b".
    return "";
}

bool isWeb(std::string_view address) {
    const std::string name = scheme(address);
    return name == "http" || name == "https";
}

std::string_view withoutQuery(std::string_view address) {
    return address.substr(0, address.find_first_of("?#"));
}

} // namespace lumbrook::url
