// What the sign-in screen costs while nobody touches it: the release game in a real window under a
// virtual X display, left alone once it has settled, its processor time (user and system, from
// /proc/PID/stat) over ten seconds of wall time.
//
// Figure: idle_cpu_percent, that time as a percent of one core.

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/window_loop.h"
#include "windowed_game.h"

namespace {

using namespace Velmo;
using namespace std::chrono_literals;

constexpr auto kSettle = 5s;
constexpr auto kMeasured = 10s;

// utime + stime of the process, in seconds; negative when it cannot be read.
double ProcessorSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    // The command name may hold spaces and parentheses; the fields after it are plain.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(text.substr(close + 2));
    std::string skipped;
    // From the state (field 3) to utime (14) and stime (15).
    for (int field = 3; field < 14; ++field) fields >> skipped;
    double user = 0.0;
    double system = 0.0;
    if (!(fields >> user >> system)) return -1.0;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BM_IdleCpu(benchmark::State& state) {
    auto display = Bench::VirtualDisplay::Start(1600, 900);
    if (!display) {
        state.SkipWithError(display.Error().c_str());
        return;
    }
    double percent = 0.0;
    for (auto _ : state) {
        auto game = Bench::WindowedGame::Start(**display, "1600x900");
        if (!game) {
            state.SkipWithError(game.Error().c_str());
            return;
        }
        if (!(*game)->WaitForLine(App::kFirstFrameLogLine, 60s)) {
            state.SkipWithError("the game showed no frame within a minute");
            return;
        }
        std::this_thread::sleep_for(kSettle);
        const auto began = std::chrono::steady_clock::now();
        const double before = ProcessorSeconds((*game)->Pid());
        std::this_thread::sleep_for(kMeasured);
        const double after = ProcessorSeconds((*game)->Pid());
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (before < 0.0 || after < 0.0) {
            state.SkipWithError("the game's processor time cannot be read");
            return;
        }
        percent = 100.0 * (after - before) / wall;
    }
    state.counters["figure:idle_cpu_percent"] = percent;
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
