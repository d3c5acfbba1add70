#pragma once

#include "platform/data/Numbers.h"
#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrook {

class Stage;
class TextField;

/// Log lines, and error reports to a remote endpoint, which are off unless REMOTE_LOGGING is set. Neither may carry
/// a token.
class LogUtil {
public:
    /// log() writes to the runtime's log.
    static inline bool CONSOLE_LOGGING = true;
    /// log() also writes to the console of a web page that hosts the game; the desktop game has none.
    static inline bool BROWSER_CONSOLE_LOGGING = false;
    static inline bool REMOTE_LOGGING = false;
    static inline std::string REMOTE_LOGGING_ENDPOINT;
    /// A report that contains any of these texts is not sent.
    static inline std::vector<std::string> REMOTE_ERRORS_FILTER;

    /// One line of the arguments' texts joined by ",".
    template <class... Args>
    static void log(const Args&... args) {
        writeLine(join(",", {textOf(args)...}));
    }
    /// Sends a report such as {type: "Merge Error"}, without caring whether it arrives.
    static void logRemotely(const Value& logObj, const std::string& userId, bool isMobile = true);
    /// A readable rendering of a value over several lines, each member of an object or list indented by `ident` + 1
    /// steps of four blanks.
    static std::string dump(const Value& val, int ident = 0);

    static std::string textOf(std::string_view text) { return std::string(text); }
    static std::string textOf(const char* text) { return text; }
    static std::string textOf(const std::string& text) { return text; }
    static std::string textOf(bool value) { return value ? "true" : "false"; }
    static std::string textOf(const Value& value) { return value.isNone() ? "null" : value.toText(); }
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static std::string textOf(Number number) { return numberToText(static_cast<double>(number)); }

    static std::string join(std::string_view separator, const std::vector<std::string>& texts);

private:
    static void writeLine(const std::string& text);
};

/// A debug overlay of the latest log lines above the game. It shows nothing until createDebugWindow() has made its
/// box and it is `enabled`, which nothing in the game does.
class OnScreenLogger {
public:
    static constexpr std::size_t MAX_LINES = 50;

    static inline bool enabled = false;

    /// A box on top of the stage, as wide as the stage less 20 units and two thirds as high. It starts empty.
    static void createDebugWindow(Ptr<Stage> stage, double fontSize = 16);
    /// Adds a line of the time since the start and the arguments' texts, each followed by a blank.
    template <class... Args>
    static void log(const Args&... args) {
        if (enabled && box())
            addLine({LogUtil::textOf(args)...});
    }
    /// The overlay's box, once it exists.
    static Ref<TextField> box();

private:
    static void addLine(const std::vector<std::string>& texts);
};

} // namespace lumbrook
