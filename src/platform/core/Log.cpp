/*
 * Passes each line to the installed sink, or to standard error without one, under one mutex.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace purr {
namespace {

std::mutex logMutex;
LogSink logSink;

}  // namespace

void logLine(std::string_view line) {
  const std::scoped_lock lock(logMutex);
  if (logSink) {
    // Runs with the mutex held, so a sink must not log.
    logSink(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void setLogSink(LogSink sink) {
  const std::scoped_lock lock(logMutex);
  logSink = std::move(sink);
}

}  // namespace purr
