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
    reporter.PrintFigures();
    benchmark::Shutdown();
    return 0;
}
