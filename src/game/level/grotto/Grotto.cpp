/*
 * Puts a stalactite in every round of the grotto, adds a stalagmite and perhaps a spider to the
 * wide ones, and builds the cave from strips and bat fields. It has no update of its own, so all
 * motion comes from the base class, the layers and the entities.
 */
#include "game/level/grotto/Grotto.h"

#include "game/Game.h"
#include "game/effects/ParticleFields.h"
#include "game/entities/mobs/Spider.h"
#include "game/level/Course.h"
#include "game/level/grotto/GrottoObstacles.h"

namespace tobrik {
namespace {

constexpr double SPIDER_CHANCE = 0.9;
constexpr double CEILING_EDGE_WIDTH = 2044; // units

const Theme::Description DESCRIPTION{
    .id = Grotto::ID,
    .pageView = "Level - Grotto",
    .atlasKey = "level01",
    .sheet = "spritesheets/game/grotto01",
    .masks = {"stalactite_1", "stalactite_2", "stalactite_3", "stalagmite_1", "stalagmite_2", "stalagmite_3"},
    .mobAtlases = {"badbat", "spider"},
    .atmosphere = "sound/atmo_grotto.mp3",
};

} // namespace

Grotto::Grotto() : Theme(DESCRIPTION) {}

void Grotto::placeRound(const Round& round) {
    if (round.isWide()) {
        // The stalagmite stands in the middle of the gap, not at round.x, so it does not share a
        // place with the stalactite. A spider can come only with it.
        registerMob(make<Stalagmite>(round.middle(), Game::GAME_HEIGHT));
        if (round.chance(SPIDER_CHANCE)) {
            registerMob(round.hangingMob<Spider>());
        }
    }
    registerMob(make<Stalactite>(round.x, 0));
}

void Grotto::initBG() {
    addStrip({"FarLayer", 1.5, MIDDLE}, {"tobrik_back_layer4"}, {Pivot::CENTER});
    addStrip({"LessFarLayer", 1.4, MIDDLE}, {"tobrik_back_layer3"}, {Pivot::CENTER});
    // The bats sit at 1.31, just behind the strip at 1.3. The second field does the same at 1.21
    // and 1.2, with larger numbers for the nearer bats.
    addField({"leafLayer", 1.31, FLOOR}, make<BatParticleRenderer>(0.09, 0.18, 0.16));
    addStrip({"MiddleLayer", 1.3, MIDDLE},
             {"tobrik_back_layer2_1", "tobrik_back_layer2_2", "tobrik_back_layer2_3", "tobrik_back_layer2_4"},
             {.pivot = Pivot::CENTER, .scale = 1.3});
    addField({"leafLayer", 1.21, FLOOR}, make<BatParticleRenderer>(0.12, 0.22, 0.2));
    addStrip({"NearLayer", 1.2, MIDDLE},
             {"tobrik_back_layer1_1", "tobrik_back_layer1_2", "tobrik_back_layer1_3", "tobrik_back_layer1_4",
              "tobrik_back_layer1_5"},
             {.pivot = Pivot::CENTER, .scale = 1.3});
    addRockEdges();
    addStrip({"webLayer", 0.8, CEILING}, {"spiderweb_1", "spiderweb_2", "spiderweb_3"}, {.scale = 0.8, .y = 60},
             {500, 50, 100, 300});
}

// The floor is the ceiling's picture, upside down.
void Grotto::addRockEdges() {
    const auto floor = picture("para_layer01", {.scale = -1, .y = 10});
    // A scale of -1 turns the picture about its pivot on both axes, which would leave it to the
    // left of its place. With the pivot at the right edge, a picture 2000 wide covers 0 to 2000
    // again.
    floor->setPivotX(floor->width());
    addStrip({"bottomLayer", 1.05, FLOOR}, {floor});

    const auto ceiling = picture("para_layer01", {.y = -10});
    // Only the ceiling is set to a fixed width; the floor keeps the width of its picture.
    ceiling->setWidth(CEILING_EDGE_WIDTH);
    addStrip({"topLayer", 1.05, CEILING}, {ceiling});
}

} // namespace tobrik
