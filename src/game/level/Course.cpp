/*
 * Builds a course in one pass: each round draws its gap and hands the callback both ends of the
 * stretch.
 */
#include "game/level/Course.h"

#include "system/math/Random.h"
#include "system/utils/Json.h"
#include "system/utils/Utils.h"

#include <algorithm>

namespace tobrik {
namespace {

constexpr int ROUNDS = 500;
constexpr double COURSE_START = 740;  // units
constexpr double WIDE_GAP = 750;      // units
constexpr double MOB_CLEARANCE = 200; // units between a hanging mob and the ends of its gap

double draw() {
    return Utils::rand().randomNumber();
}

} // namespace

bool Round::isWide() const {
    return gap > WIDE_GAP;
}

bool Round::chance(double probability) {
    return draw() < probability;
}

int Round::drawPlace() const {
    // A gap of 1000 and a draw of 0.5 give `previous` + 200 + 300.
    return toInt(previous + MOB_CLEARANCE + draw() * toInt(gap - 2 * MOB_CLEARANCE));
}

void buildCourse(const Json& obstacles, const std::function<void(const Round&)>& placeRound) {
    double shortest = json::numberAt(obstacles, "minRange");
    double longest = json::numberAt(obstacles, "maxRange");
    const double step = json::numberAt(obstacles, "perRound");
    const double least = json::numberAt(obstacles, "min");

    double x = COURSE_START;
    for (int round = 0; round < ROUNDS; ++round) {
        shortest += step;
        longest += step;
        // This draw comes before those the callback makes. With bounds of 900 and 1300 after the
        // step, a draw of 0.5 gives 1100, or `least` if that is larger.
        const double gap = std::max(shortest + (longest - shortest) * draw(), least);
        placeRound({.previous = x, .gap = gap, .x = x + gap});
        x += gap;
    }
}

} // namespace tobrik
