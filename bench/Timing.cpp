/*
 * Lends Google Benchmark's repetitions and random interleaving to plain functions that time
 * themselves. medianTimes registers each trial as a benchmark, runs them all, and gets the medians
 * back through MedianCollector in the order of the trials.
 */
#include "Timing.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tobrik::bench {
namespace {

class MedianCollector final : public benchmark::BenchmarkReporter {
public:
    explicit MedianCollector(std::vector<double>& medians) : mMedians(medians) {}

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                // All trials share one name, so the family index, which follows the order of
                // registration, tells them apart.
                mMedians.at(run.family_index) = run.GetAdjustedRealTime();
            }
        }
    }

private:
    std::vector<double>& mMedians;
};

void shuffleBursts() {
    std::string program = "tobrik-bench";
    std::string flag = "--benchmark_enable_random_interleaving=true";
    char* arguments[] = {program.data(), flag.data()};
    int count = std::size(arguments);
    benchmark::Initialize(&count, arguments);
}

} // namespace

// Needs at least two bursts: the library works out no median for a single repetition, and the
// result would stay 0.
std::vector<double> medianTimes(const std::vector<Trial>& trials, int numBursts, int burstLength) {
    shuffleBursts();
    for (const Trial& trial : trials) {
        const auto burst = [&trial](benchmark::State& state) {
            while (state.KeepRunning()) {
                // The trial gives milliseconds, but the library expects seconds.
                state.SetIterationTime(trial() / 1000);
            }
        };
        benchmark::RegisterBenchmark("trial", burst)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(numBursts)
            ->Iterations(burstLength);
    }
    std::vector<double> medians(trials.size());
    MedianCollector collector(medians);
    benchmark::RunSpecifiedBenchmarks(&collector);
    // Without this, the next call would run these trials again, with references to functions that
    // may be gone, and its own indices would no longer start at 0.
    benchmark::ClearRegisteredBenchmarks();
    return medians;
}

} // namespace tobrik::bench
