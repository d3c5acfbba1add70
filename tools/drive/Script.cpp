/*
 * Reads commands line by line, fills in remembered values, runs each command against the driver
 * and answers in JSON. `run` goes on until the input ends, a command throws or a restart is asked
 * for. The line count and the remembered values outlive a restart through `progress`, which the
 * constructor takes back in.
 */
#include "drive/Script.h"

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "platform/data/Json.h"

#include <unistd.h>

#include <iostream>

namespace lumbrook::drive {

namespace {

/// Reads no further than the end of the line, so that the process after a restart finds the rest.
std::optional<std::string> readLine() {
    // One byte per call, as a buffered read would swallow lines meant for the next process. A
    // blank line gives an empty string, not the end, and a last line without a newline still
    // counts.
    std::string line;
    for (char character = 0; read(STDIN_FILENO, &character, 1) == 1; line += character)
        if (character == '\n')
            return line;
    return line.empty() ? std::nullopt : std::optional(line);
}

void print(Value answer, bool isOk) {
    answer.set("ok", isOk);
    std::cout << json::write(answer) << std::endl;
}

} // namespace

Script::Script(Driver& driver, const Value& progress, bool isStrict)
    : _driver(driver), _isStrict(isStrict), _line(progress["line"].toInt()), _remembered(progress["remembered"]) {}

Value Script::progress() const {
    return Value::object({{"line", _line}, {"remembered", _remembered}});
}

void Script::printFailure(std::string_view error, int line) {
    print(Value::object({{"error", error}, {"line", line > 0 ? Value(line) : Value()}}), false);
}

Script::Outcome Script::run() {
    // The flags are tested before reading, so a restart leaves the next line in the input.
    for (std::optional<std::string> line; !_outcome.restartFlags && (line = readLine());) {
        // Blank lines count too, which keeps reported numbers in step with the script.
        ++_line;
        try {
            std::vector<std::string> words = Arguments::split(*line);
            if (words.empty())
                continue;
            // Substituting after the split keeps a remembered text with spaces a single word.
            for (std::string& word : words)
                word = substitute(word);
            Arguments arguments(std::move(words));
            const Value answer = runCommand(arguments);
            // Leftover words show only once the command has run, so its effects on the game stand
            // even though the line fails.
            if (arguments.remaining() > 0)
                fail("\"{}\" is one argument too many", arguments.word());
            if (const Value missing = stateAt(_driver, "missing"); _isStrict && missing.size() > 0)
                fail("missing content: {}", missing.toText());
            // The clock is written before the answer, so whoever reads the answer finds it up to
            // date.
            _driver.saveClock();
            print(answer, true);
        } catch (const std::exception& error) {
            printFailure(fmt::format("{}: {}", *line, error.what()), _line);
            return {.isOk = false};
        }
    }
    return _outcome;
}

Value Script::runCommand(Arguments& arguments) {
    const std::string name = arguments.word();
    if (name == "remember") {
        const std::string key = arguments.word();
        const Value value = stateAt(_driver, key);
        if (value.isAbsent())
            fail("the state has no {}", key);
        _remembered.set(arguments.word(), value);
        return Value::object({{"value", value}});
    }
    if (name == "unless") {
        const std::string key = arguments.word();
        if (matches(stateAt(_driver, key), arguments.word())) {
            // The skipped words are used up, or `run` would report them as too many. Their
            // `$NAME`s were already filled in, so an unknown one fails even here.
            while (arguments.remaining() > 0)
                arguments.word();
            return Value::object({{"skipped", true}});
        }
        return runCommand(arguments);
    }
    if (name == "restart") {
        // `emplace` sets the flags even when none are given, and that alone ends the loop in
        // `run`.
        for (_outcome.restartFlags.emplace(); arguments.remaining() > 0;)
            _outcome.restartFlags->push_back(arguments.word());
        return {};
    }
    return Command::named(name)(_driver, arguments);
}

std::string Script::substitute(const std::string& word) const {
    // Only a `$` at the start or right after comparison signs counts, so "a$b" stays as it is.
    // With 5 remembered as shots, ">=$shots+2" splits into ">=", "shots" and "+2" and becomes
    // ">=7". The name ends at the first plus or minus, so one that contains either cannot be
    // recalled.
    const std::size_t dollar = word.find('$');
    if (dollar == std::string::npos || dollar != word.find_first_not_of("!<>="))
        return word;
    const std::size_t sign = std::min(word.find_first_of("+-", dollar), word.size());
    const std::string name = word.substr(dollar + 1, sign - dollar - 1);
    if (!_remembered.has(name))
        fail("nothing was remembered as {}", name);
    Value value = _remembered[name];
    if (sign < word.size())
        value = value.toNumber() + Arguments({word.substr(sign)}).number();
    return word.substr(0, dollar) + (value.isList() || value.isObject() ? json::write(value) : value.toText());
}

} // namespace lumbrook::drive
