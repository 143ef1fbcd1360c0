// A console reporter that also keeps each benchmark's real time per
// iteration (the median when repeated), so that a program can print its
// ratios against its references from the same run.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vrbench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = run.GetAdjustedRealTime();
                medians_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && medians_.count(name) == 0 && times_.count(name) == 0) {
                times_[name] = run.GetAdjustedRealTime();
            }
        }
    }

    // The time of `name` (as Google Benchmark names it, "BM_X/8"), or 0.
    double time(const std::string& name) const
    {
        const auto it = times_.find(name);
        return it != times_.end() ? it->second : 0.0;
    }

    // "what: 12.3x (reference / measured)"; nothing when either is missing.
    void printRatio(const char* what, const std::string& reference, const std::string& measured) const
    {
        const double r = time(reference);
        const double m = time(measured);
        if (r > 0 && m > 0) {
            std::printf("ratio %-48s %8.2fx  (%s / %s)\n", what, r / m, reference.c_str(), measured.c_str());
        }
    }

    // "what: 3.1 references" (measured / reference).
    void printMultiple(const char* what, const std::string& measured, const std::string& reference) const
    {
        const double r = time(reference);
        const double m = time(measured);
        if (r > 0 && m > 0) {
            std::printf("ratio %-48s %8.2f   (%s / %s)\n", what, m / r, measured.c_str(), reference.c_str());
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

// A benchmark program's main: the benchmarks the command line selects,
// then `ratios(reporter)` prints what the program compares.
template <class Ratios>
int runAndPrintRatios(int argc, char** argv, Ratios ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ratios(static_cast<const RatioReporter&>(reporter));
    benchmark::Shutdown();
    return 0;
}

}  // namespace vrbench
