/*
 * Prints a line for each figure and flushes it, so that it shows at once even through a pipe.
 */
#include "Report.h"

#include <fmt/core.h>

#include <cstdio>

namespace tobrik::bench {

void Report::add(std::string_view name, double figure, double target, std::string_view unit, std::string_view detail) {
    // A figure equal to its target holds. NaN compares false and counts as a miss.
    const bool holds = figure <= target;
    mNumMisses += holds ? 0 : 1;
    fmt::print("{:<4}  {:<42} {:>7.2f} {:<6}  at most {:<4} {}\n", holds ? "ok" : "MISS", name, figure, unit, target,
               detail);
    std::fflush(stdout);
}

} // namespace tobrik::bench
