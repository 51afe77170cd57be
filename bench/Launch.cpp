/*
 * Starts small programs as child processes and times each from its launch to the line "ready" on
 * its standard output. measureLaunch sets two starts of the menu program against one that only
 * opens a window, and reports each as a ratio of median times.
 */
#include "Figures.h"
#include "Report.h"
#include "Timing.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tobrik::bench {
namespace {

constexpr double MAX_RATIO = 5;
constexpr int NUM_LAUNCHES = 7;

/// The time until the program says that it is ready. Its end is awaited, but not timed.
double timeLaunch(std::string_view program, const test::TemporaryFolder& folder) {
    // With exec the shell gives way to the program, so pclose waits for the program itself. Its
    // standard error goes to a file in the folder, from which the failure message is read.
    const std::string command = fmt::format("exec '{}' '{}' 2>'{}'", program, folder.path(), folder.path("log"));
    // Stands outside the timed lambda, so pclose runs only once the time has been taken.
    std::unique_ptr<FILE, int (*)(FILE*)> output(nullptr, pclose);
    return millisecondsOf([&] {
        output.reset(popen(command.c_str(), "r"));
        std::array<char, 16> line{};
        if (!output || !std::fgets(line.data(), line.size(), output.get()) || line.data() != std::string("ready\n")) {
            throw std::runtime_error(fmt::format("{} did not start. It wrote:\n{}", program, folder.read("log")));
        }
    });
}

} // namespace

void measureLaunch(Report& report) {
    const test::TemporaryFolder usedFolder;
    const auto window = [] { return timeLaunch(TOBRIK_LAUNCH_WINDOW, {}); };
    // The braces make a new folder at each call, so no start finds what an earlier one left.
    const auto firstStart = [] { return timeLaunch(TOBRIK_LAUNCH_MENU, {}); };
    const auto laterStart = [&] { return timeLaunch(TOBRIK_LAUNCH_MENU, usedFolder); };
    laterStart(); // makes the account

    const auto times = medianTimes({window, firstStart, laterStart}, NUM_LAUNCHES, 1);
    const auto add = [&](std::string_view name, double time) {
        report.add(name, time / times[0], MAX_RATIO, "times",
                   fmt::format("{:.0f} ms against {:.0f} ms for a bare window", time, times[0]));
    };
    add("Launch to the main menu, first start", times[1]);
    add("Launch to the main menu, later start", times[2]);
}

} // namespace tobrik::bench
