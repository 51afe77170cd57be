/*
 * Plays 50 short runs, taking the levels in turn, and reads the process's memory from the kernel.
 * The resident size after an early round is set against that after the last one to show growth,
 * and the peak is read at the end.
 */
#include "Figures.h"
#include "PlayedGame.h"
#include "Report.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace tobrik::bench {
namespace {

constexpr double MAX_PEAK = 600; // megabytes
constexpr double MAX_GROWTH = 2; // per cent

// Both fall on the same level.
constexpr int EARLY_ROUND = 10;
// With four levels, 10 % 4 and 50 % 4 are both 2. A change to either round or to the number of
// levels has to keep the remainders equal.
constexpr int LAST_ROUND = 50;

constexpr int FRAMES_PER_RUN = 300;
constexpr int FRAMES_PER_PICTURE = 100;

/// A size from the kernel's account of this process.
double megabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // std::stod skips the blanks and stops at the unit: "VmRSS: 250000 kB" gives 250000 *
            // 1024 / 1e6 = 256 megabytes.
            return std::stod(line.substr(field.size())) * 1024 / 1e6;
        }
    }
    throw std::runtime_error(fmt::format("the kernel does not tell {}", field));
}

void playRound(PlayedGame& game, int level) {
    game.startLevel(level);
    for (int frame = 1; frame <= FRAMES_PER_RUN; ++frame) {
        game.setDrawing(frame % FRAMES_PER_PICTURE == 0);
        game.steer();
        game.tick();
    }
    game.returnToMenu();
    game.tick();
}

} // namespace

void measureMemory(Report& report) {
    PlayedGame game;
    double early = 0;
    for (int round = 1; round <= LAST_ROUND; ++round) {
        playRound(game, round % PlayedGame::NUM_LEVELS);
        if (round == EARLY_ROUND) {
            early = megabytesOf("VmRSS:");
        }
    }
    const double last = megabytesOf("VmRSS:");
    report.add("Peak memory, all levels loaded", megabytesOf("VmHWM:"), MAX_PEAK, "MB");
    report.add(fmt::format("Growth from round {} to round {}", EARLY_ROUND, LAST_ROUND), (last / early - 1) * 100,
               MAX_GROWTH, "%", fmt::format("{:.1f} MB, then {:.1f} MB", early, last));
}

} // namespace tobrik::bench
