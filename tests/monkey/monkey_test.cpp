// The monkey on a few seeds in every check run, each well under a minute; and, by hand, for as long as
// one likes (the minutes are shared among the seeds, ORVANDEL_MONKEY_STEPS bounds each seed's steps):
//   ORVANDEL_MONKEY_SEEDS=100-105 ORVANDEL_MONKEY_MINUTES=30
//   ctest --preset check -R MonkeyLong --timeout 99999 --output-on-failure
// ORVANDEL_MONKEY_TRACE=1 writes every action to standard error as it is taken.

#include "monkey.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/log_expectations.h"

namespace Velmo::Monkey {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SourceDir() { return Env("ORVANDEL_SOURCE_DIR").empty() ? "." : Env("ORVANDEL_SOURCE_DIR"); }

MonkeyReport Play(MonkeyOptions options) {
    options.trace = !Env("ORVANDEL_MONKEY_TRACE").empty();
    // rich.json's fortune, but dice a player could own: a roll rolls every die held, and a billion of
    // them would take the monkey's whole run (and more memory than it has) on one click.
    options.firstAccountOverlay = SourceDir() + "/tests/play/saves/monkey_rich.json";
    options.contentFolder = SourceDir() + "/content";
    MonkeyReport report = RunMonkey(options);
    // The monkey counted the log itself; every other test fails on an unannounced warning again.
    Testing::InstallLogChecks();
    std::printf(
        "seed %llu: %d steps, %.2f virtual hours, %.1f wall minutes, %d faults, %d sign-ins, %d restarts\n",
        static_cast<unsigned long long>(options.seed), report.steps, report.virtualSeconds / 3600.0,
        report.wallSeconds / 60.0, report.faults, report.signIns, report.restarts);
    for (const std::string& line : report.logged) std::printf("  %s\n", line.c_str());
    for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
    // A long run is watched as it goes.
    std::fflush(stdout);
    return report;
}

// "7", "3,5,8" or "100-105".
std::vector<std::uint64_t> SeedsOf(const std::string& text) {
    std::vector<std::uint64_t> seeds;
    if (const std::size_t dash = text.find('-'); dash != std::string::npos) {
        for (std::uint64_t s = std::stoull(text.substr(0, dash)); s <= std::stoull(text.substr(dash + 1));
             ++s)
            seeds.push_back(s);
        return seeds;
    }
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        seeds.push_back(std::stoull(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return seeds;
}

class Monkey : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkey, PlaysEveryScreenWhileTheServerFails) {
    const MonkeyReport report =
        Play({.seed = GetParam(), .steps = 400, .wallSeconds = 45.0, .longestWait = 300.0});
    // A run that ended before it began (no content, no server) checked nothing.
    EXPECT_GT(report.steps, 50);
}

INSTANTIATE_TEST_SUITE_P(Short, Monkey, ::testing::Values(1, 2, 3));

TEST(MonkeyLong, PlaysForTheMinutesAsked) {
    const std::string minutes = Env("ORVANDEL_MONKEY_MINUTES");
    if (minutes.empty()) GTEST_SKIP() << "set ORVANDEL_MONKEY_MINUTES (and ORVANDEL_MONKEY_SEEDS) to run it";
    const std::vector<std::uint64_t> seeds =
        SeedsOf(Env("ORVANDEL_MONKEY_SEEDS").empty() ? "100" : Env("ORVANDEL_MONKEY_SEEDS"));
    const std::string steps = Env("ORVANDEL_MONKEY_STEPS");
    int totalSteps = 0;
    double virtualSeconds = 0.0;
    double wallSeconds = 0.0;
    int findings = 0;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // A seed that stops early, at a finding, leaves its time to the seeds after it.
        const double left = std::stod(minutes) * 60.0 - wallSeconds;
        const MonkeyReport report = Play({.seed = seeds[i],
                                          .steps = steps.empty() ? 1000000 : std::stoi(steps),
                                          .wallSeconds = left / static_cast<double>(seeds.size() - i),
                                          .longestWait = 3600.0});
        totalSteps += report.steps;
        virtualSeconds += report.virtualSeconds;
        wallSeconds += report.wallSeconds;
        findings += static_cast<int>(report.findings.size());
    }
    std::printf("in all: %zu seeds, %d steps, %.2f virtual hours, %.1f wall minutes, %d findings\n",
                seeds.size(), totalSteps, virtualSeconds / 3600.0, wallSeconds / 60.0, findings);
}

}  // namespace
}  // namespace Velmo::Monkey
