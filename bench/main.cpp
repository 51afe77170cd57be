/*
 * Runs the groups of figures named on the command line, or all of them if none is named, and fails
 * if any target was missed.
 */
#include "Figures.h"
#include "Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

namespace {

using namespace tobrik::bench;

struct Group {
    std::string_view name;
    void (*measure)(Report&);
};

// The groups run in this order, whatever the order of the arguments. Memory has to stay first, as
// its peak would include earlier groups.
constexpr Group GROUPS[] = {
    {"memory", measureMemory}, {"levels", measureLevels}, {"sprites", measureSprites}, {"launch", measureLaunch}};

int measure(const std::set<std::string_view>& wanted) {
    // Checks all names before measuring, so that a mistyped one does not surface after minutes of
    // work.
    for (const std::string_view name : wanted) {
        if (std::ranges::count(GROUPS, name, &Group::name) == 0) {
            throw std::runtime_error(fmt::format("there is no group of figures called {}", name));
        }
    }
    Report report;
    for (const Group& group : GROUPS) {
        if (wanted.empty() || wanted.contains(group.name)) {
            group.measure(report);
        }
    }
    fmt::print("Targets missed: {}\n", report.numMisses());
    return report.numMisses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return measure({argv + 1, argv + argc});
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "tobrik-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
