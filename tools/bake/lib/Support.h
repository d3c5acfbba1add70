#pragma once

#include "platform/data/Files.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumbrook::bake {

using Path = std::filesystem::path;

/// Bad content. The message reads "file:line: error: reason", as a compiler's does.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(std::string_view where, std::string_view reason)
        : std::runtime_error(fmt::format("{}: error: {}", where, reason)) {}
};

/// Rejects something whose place in the sources only a caller knows; see located().
template <class... Args>
[[noreturn]] void reject(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::invalid_argument(fmt::format(reason, std::forward<Args>(args)...));
}

/// Runs work, and turns what it rejects into a ContentError at that place.
template <class Work>
auto located(std::string_view where, Work&& work) {
    try {
        return work();
    } catch (const std::invalid_argument& rejection) {
        throw ContentError(where, rejection.what());
    }
}

/// Replaces a file in one step, so that a running game or another bake never sees half of it. Unlike the player's
/// files it does not wait for the disk: all this can be made again.
void putFile(const Path& file, std::string_view bytes);
/// Every file of that extension below a folder, sorted; none when the folder is missing.
std::vector<Path> listFiles(const Path& folder, std::string_view extension);
std::string fingerprint(std::string_view bytes);

std::string trimmed(std::string_view text);
/// The trimmed, non-empty pieces between separators that lie outside brackets.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
void replaceAll(std::string& text, std::string_view from, std::string_view to);
bool isOneOf(std::string_view word, std::string_view blankSeparatedWords);
std::optional<double> asNumber(std::string_view text);
/// Rejects a text that is not a number.
double numberOf(std::string_view text);
std::string numberText(double number);

/// Runs work(0) to work(count - 1) on all cores, then throws one ContentError for all that failed.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace lumbrook::bake
