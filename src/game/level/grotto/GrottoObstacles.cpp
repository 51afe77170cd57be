/*
 * Defines the two dripstones of the grotto, which differ only in their pictures and in the edge
 * that lies at their position. Both replace the default layer 5 with 0.
 */
#include "game/level/grotto/GrottoObstacles.h"

namespace tobrik {
namespace {

const ThemeObstacle::Kind STALACTITE{
    .theme = "level01",
    .pictures = {"stalactite_1", "stalactite_2", "stalactite_3"},
    .layer = 0,
};

const ThemeObstacle::Kind STALAGMITE{
    .theme = "level01",
    .pictures = {"stalagmite_1", "stalagmite_2", "stalagmite_3"},
    .anchor = ThemeObstacle::Anchor::BOTTOM,
    .layer = 0,
};

} // namespace

Stalactite::Stalactite(double x, double y) : ThemeObstacle(STALACTITE, x, y) {}

Stalagmite::Stalagmite(double x, double y) : ThemeObstacle(STALAGMITE, x, y) {}

} // namespace tobrik
