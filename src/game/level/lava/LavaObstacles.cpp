/*
 * Gives the shared obstacle class one constant description per lava obstacle and the height to
 * place it at: the game's full height for those anchored at the bottom, 0 for the hanging rock.
 */
#include "game/level/lava/LavaObstacles.h"

#include "game/Game.h"

namespace tobrik {
namespace {

constexpr double LIFT = 50; // units: the lava's surface lies above the floor

const ThemeObstacle::Kind FROM_BELOW{
    .theme = "level03",
    .pictures = {"lava_rock_1", "lava_rock_2", "lava_rock_3", "lava_tunnel_1", "lava_tunnel_2", "lava_tunnel_3"},
    .anchor = ThemeObstacle::Anchor::BOTTOM,
    .lift = LIFT,
};

const ThemeObstacle::Kind FROM_ABOVE{.theme = "level03", .pictures = {"lava_rock_4"}, .lift = LIFT};

} // namespace

LavaBottom::LavaBottom(double x) : ThemeObstacle(FROM_BELOW, x, Game::GAME_HEIGHT) {}

LavaTop::LavaTop(double x) : ThemeObstacle(FROM_ABOVE, x, 0) {}

} // namespace tobrik
