/*
 * Helpers for replacing and listing files, cutting and parsing text, and running work on several
 * threads. Text that is no number is rejected without a place, while putFile() and inParallel()
 * throw a ContentError themselves. What one item of parallel work throws is held until the others
 * have run, so one bake can report several mistakes.
 */
#include "Support.h"

#include "platform/data/Digest.h"

#include <unistd.h>

#include <atomic>
#include <charconv>
#include <fstream>
#include <mutex>
#include <thread>

namespace lumbrook::bake {

void putFile(const Path& file, std::string_view bytes) {
    static std::atomic<int> serial = 0;
    std::filesystem::create_directories(file.parent_path());
    // The process id and the serial keep bakes and threads from sharing a temporary file. It lies
    // in the target's folder because a rename is a single step only within one file system.
    const Path temporary = fmt::format("{}.{}-{}.part", file.string(), getpid(), ++serial);
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only now; the check has to follow
    // it.
    stream.close();
    if (!stream) {
        std::filesystem::remove(temporary);
        throw ContentError(file.string(), "cannot be written");
    }
    std::filesystem::rename(temporary, file);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string fingerprint(std::string_view bytes) {
    return digest::md5(bytes);
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

// The end of the text acts as a last separator. "a, f(1, 2), b" cut at commas gives "a", "f(1, 2)"
// and "b". Brackets must balance, or the depth stays off zero and the rest remains one piece.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || (depth == 0 && separators.find(text[at]) != separators.npos)) {
            if (std::string piece = trimmed(text.substr(start, at - start)); !piece.empty())
                pieces.push_back(std::move(piece));
            start = at + 1;
        } else {
            depth += (text[at] == '(') - (text[at] == ')');
        }
    }
    return pieces;
}

// The search resumes behind the inserted text, so `to` may contain `from`: "a" to "aa" turns "aba"
// into "aabaa". `from` must not be empty.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool isOneOf(std::string_view word, std::string_view blankSeparatedWords) {
    return std::ranges::any_of(std::views::split(blankSeparatedWords, ' '), [word](const auto& candidate) {
        return std::string_view(candidate.begin(), candidate.end()) == word;
    });
}

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" stops short of the end, and from_chars also reads "inf" and "nan"; all three are
    // refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double numberOf(std::string_view text) {
    const std::optional<double> number = asNumber(text);
    if (!number)
        reject("\"{}\" is not a number", text);
    return *number;
}

// Keeps four decimals at most: 1.23456 becomes 1.2346. Adding 0.0 turns a negative zero into plain
// 0, so -0.00001 does not print as "-0".
std::string numberText(double number) {
    constexpr double PRECISION = 10'000;
    return fmt::format("{}", std::round(number * PRECISION) / PRECISION + 0.0);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t MOST_ERRORS = 20;
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> errors;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                if (errors.size() < MOST_ERRORS)
                    errors.insert(error.what());
            }
        }
    };
    {
        // The calling thread works too, so 3 items on 8 cores start 2 helpers. Leaving the block
        // joins them, which is why `errors` can then be read without the lock.
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
            helpers.emplace_back(drain);
        drain();
    }
    if (!errors.empty())
        throw ContentError(fmt::format("{}", fmt::join(errors, "\n")));
}

} // namespace lumbrook::bake
