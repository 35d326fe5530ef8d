/*
 * Runs the real game in a window on a private X server and lets a benchmark wait for lines of its
 * log. A VirtualDisplay has to be started first, since WindowedGame::Start passes its name to the
 * game's environment. The game's standard error comes back through a pipe to a reader thread,
 * which stamps each line with the seconds since launch and stores it under a mutex. WaitForLine
 * and Log read that store from the caller's thread. On destruction the game is stopped before the
 * thread is joined, because the thread ends only when the pipe closes.
 */
#include "windowed_game.h"

#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/content/content_folder.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace Velmo::Bench {

namespace {

using namespace std::chrono_literals;

// The environment of this process, less the names the child must not inherit, plus its own.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& drop,
                                          const std::vector<std::string>& add) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        bool dropped = false;
        // The "=" makes the whole name match: dropping DISPLAY leaves a variable such as
        // DISPLAY_MODE alone.
        for (const std::string& name : drop) dropped = dropped || text.starts_with(name + "=");
        if (!dropped) entries.emplace_back(text);
    }
    // Variables being replaced must also be in the drop list, or the child would get two entries
    // of one name.
    entries.insert(entries.end(), add.begin(), add.end());
    return entries;
}

// Makes the null-terminated array that the spawn calls expect. The pointers lead into the strings
// themselves, so the words must outlive the result and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

// Asks the child to end, gives it five seconds, then kills it. Either way the child is reaped, so
// no zombie is left.
void ChildProcess::Stop() {
    // kill takes zero and negative numbers as process groups or as every process it may signal, so
    // they must not get through.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    int status = 0;
    // With WNOHANG, zero means the child is still running; its own pid or an error ends the loop.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    // Makes a second call do nothing, as the system may since have given the old number to another
    // process.
    pid_ = -1;
}

// Lets Xvfb choose a free display number and waits until it reports it through the pipe: "99" and
// a newline become the name ":99".
Engine::Result<std::unique_ptr<VirtualDisplay>> VirtualDisplay::Start(int width, int height) {
    int fds[2];
    // A plain pipe, without close-on-exec: the server inherits the write end under the same number
    // that its arguments name.
    if (pipe(fds) != 0) return Engine::Fail("no pipe for the X server's display number");
    std::vector<std::string> words{
        "Xvfb",      "-displayfd", std::to_string(fds[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    std::vector<char*> argv = Pointers(words);
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy has to go, or the read below would never see the end of the pipe if the
    // server exits early.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return Engine::Fail("Xvfb cannot be started: " + std::string(std::strerror(spawned)));
    }
    ChildProcess server(pid);
    std::string number;
    pollfd waiting{.fd = fds[0], .events = POLLIN, .revents = 0};
    // Reads byte by byte up to the newline, waiting at most ten seconds for each byte. A timeout
    // or a closed pipe also ends the loop.
    char c = 0;
    while (poll(&waiting, 1, 10'000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return Engine::Fail("Xvfb gave no display number");
    return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(std::move(server), ":" + number));
}

// Starts the game with a new data folder and a session bus address inside it, where this code
// creates no bus. An early return destroys the object, and its destructor removes the folder.
Engine::Result<std::unique_ptr<WindowedGame>> WindowedGame::Start(const VirtualDisplay& display,
                                                                  const std::string& size) {
    std::unique_ptr<WindowedGame> game(new WindowedGame());
    std::string folder = (std::filesystem::temp_directory_path() / "orvandel-window-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return Engine::Fail("no temporary data folder");
    game->folder_ = folder;
    const std::filesystem::path program = App::ExecutablePath().parent_path() / "orvandel";
    std::vector<std::string> words{program.string(), "--data-dir", (game->folder_ / "data").string(),
                                   "--size", size};
    // The benchmark's own headless setting must not reach the game, which is to open a real window.
    std::vector<std::string> environment =
        ChildEnvironment({"DISPLAY", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS"},
                         {"DISPLAY=" + display.Name(),
                          "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (game->folder_ / "no-bus").string()});

    int fds[2];
    // Close-on-exec keeps both ends out of the game, save for the copy that dup2 makes as its
    // standard error.
    if (pipe2(fds, O_CLOEXEC) != 0) return Engine::Fail("no pipe for the game's log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = Pointers(words);
    std::vector<char*> envp = Pointers(environment);
    pid_t pid = -1;
    // Taken just before the spawn, so the times of the lines include the start of the process.
    game->started_ = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        close(fds[0]);
        return Engine::Fail("the game cannot be started: " + std::string(std::strerror(spawned)));
    }
    game->process_ = ChildProcess(pid);
    // The raw pointer stays valid when the unique_ptr is returned, since the object does not move,
    // and the destructor joins the thread first.
    game->reader_ = std::thread([raw = game.get(), fd = fds[0]] { raw->ReadLog(fd); });
    return game;
}

WindowedGame::~WindowedGame() {
    process_.Stop();
    if (reader_.joinable()) reader_.join();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

// Runs on the reader thread until the pipe ends, and owns the descriptor. Text is held back until
// its newline comes: "a\nb" and then "c\n" store "a" and "bc". Lines completed by one read share
// its time.
void WindowedGame::ReadLog(int fd) {
    std::string pending;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        pending.append(buffer, static_cast<std::size_t>(got));
        std::lock_guard lock(mutex_);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            lines_.push_back({pending.substr(0, end), seconds});
    }
    close(fd);
}

// Returns the time at which the first matching line was read, not the time waited. Lines logged
// before the call count too, and nullopt means the limit passed.
std::optional<double> WindowedGame::WaitForLine(std::string_view fragment, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The position is kept between rounds, so each line is searched once. The lock ends with the
    // loop body, before the sleep, which leaves the reader free to add lines.
    for (std::size_t checked = 0; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(1ms)) {
        std::lock_guard lock(mutex_);
        for (; checked < lines_.size(); ++checked)
            if (lines_[checked].text.find(fragment) != std::string::npos) return lines_[checked].seconds;
    }
    return std::nullopt;
}

std::string WindowedGame::Log() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (const Line& line : lines_) text += line.text + "\n";
    return text;
}

}  // namespace Velmo::Bench
