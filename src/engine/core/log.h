#pragma once

// The platform log: information, warning and error lines, written to standard error unless a sink is set.
// Callers put their own bracketed prefix first ("[Velmo Cloud] ..."). Safe to call from any thread.

#include <string_view>

namespace Velmo::Engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Routes every line to the sink until it is replaced; nullptr goes back to standard error.
// The sink must outlive its use.
void SetSink(LogSink* sink);

std::string_view LevelName(LogLevel level);

}  // namespace Log
}  // namespace Velmo::Engine
