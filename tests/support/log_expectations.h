#pragma once

// Every test fails on a warning or error line that it did not announce. A test that means to provoke one
// holds an ExpectLog for as long as the line may come; the line must then come at least once.

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Velmo::Testing {

class ExpectLog {
public:
    ExpectLog(Engine::LogLevel level, std::string fragment);
    ~ExpectLog();
    ExpectLog(const ExpectLog&) = delete;
    ExpectLog& operator=(const ExpectLog&) = delete;

    int Count() const;

private:
    int id_;
};

// Keeps a copy of every line logged, at any level, while it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> Lines() const;

private:
    int id_;
};

// Installs the checking sink; called once by the test main.
void InstallLogChecks();

}  // namespace Velmo::Testing
