#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace tobrik::bench {

/// Does a thing once, and returns the milliseconds that the part worth timing took.
using Trial = std::function<double()>;

template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs each trial in so many bursts, and returns for each the median of its bursts' means. The bursts of all trials
/// are shuffled together, so that whatever else the machine does weighs on them alike.
std::vector<double> medianTimes(const std::vector<Trial>& trials, int numBursts, int burstLength);

} // namespace tobrik::bench
