#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace purr {

using LogSink = std::function<void(std::string_view line)>;

/// Writes one line to the debug log. Any thread may.
void logLine(std::string_view line);

/// Writes one formatted line to the debug log.
template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Sends the log to `sink`, or back to standard error when that is empty.
void setLogSink(LogSink sink);

}  // namespace purr
