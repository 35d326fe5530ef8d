#pragma once

// The release game in a real window, as a player starts it: its own process on a virtual X display
// (Xvfb, on a display number the server picks), a fresh data folder, and its log read as it comes, so
// a benchmark can tell when a line was written and the game never blocks on a full pipe.
//
// The game gets no session bus, so no keyring: every start is the same whatever the desktop runs.

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "engine/core/result.h"

namespace Velmo::Bench {

// A process this benchmark started, ended by its own id when it goes.
class ChildProcess {
public:
    ChildProcess() = default;
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ~ChildProcess() { Stop(); }
    ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
    ChildProcess& operator=(ChildProcess&& other) noexcept {
        if (this != &other) {
            Stop();
            pid_ = other.pid_;
            other.pid_ = -1;
        }
        return *this;
    }

    pid_t Pid() const { return pid_; }
    // SIGTERM, then SIGKILL if it has not gone within a few seconds.
    void Stop();

private:
    pid_t pid_ = -1;
};

class VirtualDisplay {
public:
    static Engine::Result<std::unique_ptr<VirtualDisplay>> Start(int width, int height);
    // ":N"
    const std::string& Name() const { return name_; }

private:
    VirtualDisplay(ChildProcess server, std::string name)
        : server_(std::move(server)), name_(std::move(name)) {}

    ChildProcess server_;
    std::string name_;
};

class WindowedGame {
public:
    // Starts build/<preset>/bin/orvandel beside this benchmark at the display's size.
    static Engine::Result<std::unique_ptr<WindowedGame>> Start(const VirtualDisplay& display,
                                                               const std::string& size);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Seconds from the start of the process to the first log line holding `fragment`; nullopt when
    // none came within the limit.
    std::optional<double> WaitForLine(std::string_view fragment, std::chrono::seconds limit);
    pid_t Pid() const { return process_.Pid(); }
    // The log so far, for a benchmark that has to say why it failed.
    std::string Log() const;

private:
    WindowedGame() = default;
    void ReadLog(int fd);

    std::filesystem::path folder_;
    std::chrono::steady_clock::time_point started_;
    ChildProcess process_;
    std::thread reader_;
    mutable std::mutex mutex_;
    struct Line {
        std::string text;
        double seconds;
    };
    std::vector<Line> lines_;
};

}  // namespace Velmo::Bench
