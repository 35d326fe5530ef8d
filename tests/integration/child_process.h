#pragma once

// A program run by a test in a process of its own: its standard output read line by line with a time
// limit, its standard error kept in a file for the test to read, and kill -9 at any moment.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Velmo::Testing {

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& errorFile);
    // Kills it when still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of output without its line end; none when the program ended or `seconds` passed.
    std::optional<std::string> ReadLine(double seconds);
    // Every line printed so far and not yet read, without waiting.
    std::vector<std::string> Drain();
    void Kill();
    // The exit status after waiting for the end, or -1 when a signal ended it.
    int Wait();

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffered_;
};

}  // namespace Velmo::Testing
