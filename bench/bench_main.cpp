// Runs every registered benchmark and prints one "name value" line per reported figure.
//
// A benchmark reports a figure by setting a user counter whose name starts with "figure:"; the runs' own
// timings stay on standard error.

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters) {
                if (name.rfind("figure:", 0) == 0) figures_[name.substr(7)] = counter.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Figures that compare two benchmarks are worked out once both have run.
    void AddRatio(const std::string& name, const std::string& numerator, const std::string& denominator) {
        const auto top = figures_.find(numerator);
        const auto bottom = figures_.find(denominator);
        if (top != figures_.end() && bottom != figures_.end() && bottom->second > 0.0)
            figures_[name] = top->second / bottom->second;
    }

    void PrintFigures() const {
        for (const auto& [name, value] : figures_) std::printf("%s %.6g\n", name.c_str(), value);
    }

private:
    std::map<std::string, double> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // One jumped kill against one save of a late-game account through to its cache file.
    reporter.AddRatio("jump_kill_vs_save", "jump_kill_us", "save_us");
    reporter.PrintFigures();
    benchmark::Shutdown();
    return 0;
}
