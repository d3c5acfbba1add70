#pragma once

#include <fmt/core.h>

#include <string_view>

namespace lumbrook {

enum class LogLevel { Debug, Info, Warning, Error };

/// Lines below this level are dropped. The default is Warning.
void setLogLevel(LogLevel level);
bool isLogged(LogLevel level);
/// Writes one line to standard error. Any thread may call it.
void logLine(LogLevel level, std::string_view line);
void logFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

} // namespace lumbrook
