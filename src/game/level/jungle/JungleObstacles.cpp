/*
 * Defines the idols, which stand still, and the stone faces, which set their height anew from the
 * timer at each update. A pair of faces shares one formula and differs only in its lowest height.
 */
#include "game/level/jungle/JungleObstacles.h"

#include "game/Game.h"
#include "system/utils/Utils.h"

namespace tobrik {
namespace {

using Anchor = ThemeObstacle::Anchor;

const ThemeObstacle::Kind STANDING_IDOL{.theme = "level04", .pictures = {"idol_1"}, .anchor = Anchor::BOTTOM};
const ThemeObstacle::Kind HANGING_IDOL{.theme = "level04", .pictures = {"idol_top"}};
const ThemeObstacle::Kind UPPER_FACE{.theme = "level04", .pictures = {"jungle_face_top"}, .scale = 0.8};
const ThemeObstacle::Kind LOWER_FACE{
    .theme = "level04", .pictures = {"jungle_face_bottom"}, .anchor = Anchor::SCALED_BOTTOM, .scale = 0.8};

constexpr double SLIDE_SPEED = 0.0005; // radians per millisecond
constexpr double SLIDE_TRAVEL = 400;   // units

} // namespace

JungleBottom::JungleBottom(double x) : ThemeObstacle(STANDING_IDOL, x, Game::GAME_HEIGHT) {}

JungleTop::JungleTop(double x) : ThemeObstacle(HANGING_IDOL, x, 0) {}

JungleFace::JungleFace(const Kind& kind, double x, double y, double lowestY)
    : ThemeObstacle(kind, x, y), mLowestY(lowestY) {}

void JungleFace::update(double delta) {
    // Runs from 0 to 1 and back in about 12.6 seconds. Halfway, the upper face is at -200 and the
    // lower one 200 below GAME_HEIGHT.
    const double risen = (std::sin(SLIDE_SPEED * Utils::timer + mPos.x) + 1) / 2;
    // Set before the base update, so that it works with the new height. The y given to the
    // constructor holds only until then.
    mPos.y = mLowestY - SLIDE_TRAVEL * risen;
    ThemeObstacle::update(delta);
}

JungleFaceTop::JungleFaceTop(double x) : JungleFace(UPPER_FACE, x, 0, 0) {}

JungleFaceBottom::JungleFaceBottom(double x)
    : JungleFace(LOWER_FACE, x, Game::GAME_HEIGHT, Game::GAME_HEIGHT + SLIDE_TRAVEL) {}

} // namespace tobrik
