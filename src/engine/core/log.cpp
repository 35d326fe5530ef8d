/*
 * Passes each log line to the current sink, or to standard error when none is set. Write and
 * SetSink take the same mutex, so lines do not interleave and a sink is not replaced while it is
 * writing.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace Velmo::Engine::Log {

namespace {

// A function-local static is built on first use, so logging works even during static
// initialisation elsewhere.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink*& CurrentSink() {
    static LogSink* sink = nullptr;
    return sink;
}

}  // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Write(LogLevel level, std::string_view message) {
    // Held during the sink's own Write, and not recursive: a sink must not log or call SetSink
    // from there.
    std::lock_guard lock(SinkMutex());
    if (LogSink* sink = CurrentSink()) {
        sink->Write(level, message);
        return;
    }
    // A string_view need not end in a null byte, hence the explicit lengths.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(message.size()), message.data());
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

void SetSink(LogSink* sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = sink;
}

}  // namespace Velmo::Engine::Log
