// How long a player waits for the game: from the start of the release orvandel's process to its first
// frame presented in a real window, under a virtual X display, each start with a fresh data folder (so
// the sign-in screen of a new device). The window loop logs the moment of that first present.
//
// Figure: first_frame_ms, the median of several starts; the fastest and slowest go to standard error.

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/window_loop.h"
#include "windowed_game.h"

namespace {

using namespace Velmo;
using namespace std::chrono_literals;

constexpr int kStarts = 7;

void BM_FirstFrame(benchmark::State& state) {
    auto display = Bench::VirtualDisplay::Start(1600, 900);
    if (!display) {
        state.SkipWithError(display.Error().c_str());
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        for (int start = 0; start < kStarts; ++start) {
            auto game = Bench::WindowedGame::Start(**display, "1600x900");
            if (!game) {
                state.SkipWithError(game.Error().c_str());
                return;
            }
            const auto seconds = (*game)->WaitForLine(App::kFirstFrameLogLine, 60s);
            if (!seconds) {
                std::fprintf(stderr, "%s", (*game)->Log().c_str());
                state.SkipWithError("the game showed no frame within a minute");
                return;
            }
            ms.push_back(*seconds * 1000.0);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["fastest_ms"] = ms.front();
    state.counters["slowest_ms"] = ms.back();
    state.counters["figure:first_frame_ms"] = ms[ms.size() / 2];
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
