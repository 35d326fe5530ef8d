/*
 * Spawns a program with its output on a pipe and hands that output back in whole lines. ReadLine
 * moves bytes from the pipe into buffered_ and cuts lines from it, and Drain repeats that with no
 * time to wait. Kill only sends the signal; Wait collects the status and forgets the pid, after
 * which both do nothing. The pipe stays open until destruction, so lines printed before a kill can
 * still be read.
 */
#include "child_process.h"

#include <algorithm>
#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Velmo::Testing {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& errorFile) {
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    // These pointers lead into words, which must not change until posix_spawn has returned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    // O_CLOEXEC keeps the raw ends out of this and later children, while the dup2 copy on standard
    // output survives the exec. On failure pid_ and output_ stay -1.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        Kill();
        Wait();
    }
    if (output_ >= 0) ::close(output_);
}

std::optional<std::string> ChildProcess::ReadLine(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // One read can bring several lines: after "a\nb\n" this call returns a and the next
        // returns b without polling.
        if (const std::size_t newline = buffered_.find('\n'); newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        if (output_ < 0) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{output_, POLLIN, 0};
        // Polled once even when the time is up, so what is already printed is read.
        if (::poll(&ready, 1, static_cast<int>(std::max<long>(0, left.count()))) <= 0) {
            // An interrupted poll also lands here, so the wait resumes with the time that is left.
            if (std::chrono::steady_clock::now() >= end) return std::nullopt;
            continue;
        }
        char chunk[4096];
        const ssize_t got = ::read(output_, chunk, sizeof chunk);
        // Zero means the output ended; a last piece without a newline stays in buffered_ and is
        // not returned.
        if (got <= 0) return std::nullopt;
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::vector<std::string> ChildProcess::Drain() {
    std::vector<std::string> lines;
    while (std::optional<std::string> line = ReadLine(0.0)) lines.push_back(std::move(*line));
    return lines;
}

void ChildProcess::Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

int ChildProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Once reaped, the number may be given to another process, which a later Kill would hit.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Velmo::Testing
