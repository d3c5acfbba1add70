/*
 * Filters lines by level and writes them to standard error through one shared spdlog logger, built
 * on first use.
 */
#include "platform/runtime/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace lumbrook {

namespace {

// The array follows the order of LogLevel: Warning is 2 and picks warn. A value outside the enum
// makes at() throw.
spdlog::level::level_enum toSpdlog(LogLevel level) {
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return LEVELS.at(static_cast<std::size_t>(level));
}

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger created("lumbrook", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        created.set_pattern("%l: %v");
        created.set_level(spdlog::level::warn);
        return created;
    }();
    return instance;
}

} // namespace

void setLogLevel(LogLevel level) {
    logger().set_level(toSpdlog(level));
}

bool isLogged(LogLevel level) {
    return logger().should_log(toSpdlog(level));
}

void logLine(LogLevel level, std::string_view line) {
    logger().log(toSpdlog(level), line);
}

// The level is checked first, so a dropped line costs no formatting.
void logFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (isLogged(level))
        logLine(level, fmt::vformat(format, args));
}

} // namespace lumbrook
