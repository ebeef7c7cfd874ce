// The log, on standard error. Messages are formatted with "{}".
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace orbwright::engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Messages below this level are dropped; Info to begin with.
void SetLogLevel(LogLevel level);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void LogDebug(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace orbwright::engine
