/*
 * Keeps one logger for the whole process and formats a message only if its level passes the
 * threshold.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

namespace orbwright::engine {
namespace {

// Standard error belongs to the process, so the log is the one thing that outlives a runtime.
spdlog::logger& Logger() {
    // Built on first use, and only once even if several threads arrive together.
    static spdlog::logger logger = [] {
        spdlog::logger made("orbwright", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %l: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Translate(LogLevel level) {
    // Follows the order of LogLevel, whose values are the indices here; at() throws for one
    // outside.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

void SetLogLevel(LogLevel level) { Logger().set_level(Translate(level)); }

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    if (!Logger().should_log(Translate(level))) return;
    const std::string message = fmt::vformat(format, arguments);
    // Passed as finished text, so braces in it are not read as a format again.
    Logger().log(Translate(level), spdlog::string_view_t(message));
}

}  // namespace orbwright::engine
