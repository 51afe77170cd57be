/*
 * Fills the jungle's rounds with idols, faces and monkeys and builds its scenery in three steps.
 * The steps run from far to near, with depths falling from 1.5 to 0.8, so a new layer belongs
 * where its depth fits in that sequence. Everything is set up once; the motion of the faces is in
 * their own class.
 */
#include "game/level/jungle/Jungle.h"

#include "game/effects/ParticleFields.h"
#include "game/entities/mobs/Monkey.h"
#include "game/level/Course.h"
#include "game/level/jungle/JungleObstacles.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"

namespace tobrik {
namespace {

constexpr double MONKEY_CHANCE = 0.9;
constexpr double FACES_CHANCE = 0.7; // else an idol from above
constexpr double MONKEY_REACH = 400; // units from the middle of its gap, at most; half of that at least
constexpr double SKY_PIVOT_Y = 64;   // units of its picture

const Theme::Description DESCRIPTION{
    .id = Jungle::ID,
    .pageView = "Level - Jungle",
    .atlasKey = "level04",
    .sheet = "spritesheets/game/level04",
    .masks = {"idol_1", "idol_top", "jungle_face_bottom", "jungle_face_top"},
    .mobAtlases = {"mosquito", "monkey", "badbat", "spider"},
};

// Picks a place 200 to 400 units to either side of the middle of the gap, so the monkey keeps
// clear of the idol's own spot there. With previous at 1000, a gap of 800 and a draw of 0.5, the
// distance is 300 and the place 1100 or 1700.
int monkeyPlace(const Round& round) {
    const double distance = (0.5 * Platform::get().random() + 0.5) * MONKEY_REACH;
    const double side = Platform::get().random() <= 0.5 ? -1 : 1;
    return toInt(round.previous + round.gap / 2 + distance * side);
}

// Makes a new field at each call, so the two layers of bats do not share one.
Ref<BatParticleRenderer> distantBats() {
    return make<BatParticleRenderer>(0.23, 0.66, 0.62);
}

} // namespace

Jungle::Jungle() : Theme(DESCRIPTION) {}

void Jungle::placeRound(const Round& round) {
    if (round.isWide()) {
        registerMob(make<JungleBottom>(round.middle()));
        if (round.chance(MONKEY_CHANCE)) {
            registerMob(make<Monkey>(monkeyPlace(round)));
        }
    }
    if (Platform::get().random() < FACES_CHANCE) {
        // Both faces must get the same x, since their phase is computed from it. With different
        // places they would slide apart and the opening would change.
        registerMob(make<JungleFaceTop>(round.x));
        registerMob(make<JungleFaceBottom>(round.x));
    } else {
        registerMob(make<JungleTop>(round.x));
    }
}

void Jungle::initBG() {
    addDistance();
    addThicket();
    addForeground();
}

void Jungle::addDistance() {
    const auto sky = picture("jungle_background_color", {.scale = 4});
    // Replaces the pivot that the pose has set. At a scale of 4, the 64 picture units put the top
    // of the sky 256 units above the middle of the world.
    sky->setPivotY(SKY_PIVOT_Y);
    addStrip({"FarLayer", 1.5, MIDDLE}, {sky});
    addStrip({"LessFarLayer", 1.4, MIDDLE}, {"jungle_background"}, {.pivot = Pivot::SCALED_CENTER, .scale = 1.4});
    addField({"leafLayer", 1.31, FLOOR}, distantBats());
    addStrip({"MiddleLayer", 1.3, MIDDLE}, {"trees_background"}, {Pivot::CENTER});
    addStrip({"topLightLayer1", 1.25, CEILING}, {"lightbeam_back"}, {}, {200, 100});
    addField({"leafLayer", 1.21, FLOOR}, distantBats());
}

void Jungle::addThicket() {
    // The scaled pivot lies at 0.7 of the picture's height, so the rest sinks below the layer's
    // origin. Of a picture 300 high, 90 units of its own do, or 63 on screen.
    const Pose undergrowth{.pivot = Pivot::SCALED_BOTTOM, .scale = 0.7};
    addStrip({"NearLayer", 1.2, MIDDLE}, {"jungle_tree_1", "jungle_tree_2", "jungle_tree_3"},
             {.pivot = Pivot::CENTER, .scale = 1.1});
    addStrip({"bottomLayer2", 1.15, FLOOR}, {"jungle_green_bottom_2"}, undergrowth);
    addStrip({"topLayer", 1.15, CEILING}, {"jungle_green_2"}, {});
    // The beams have different scales, so they are passed as ready pieces and not as names with
    // one common pose. The plain numbers are gaps.
    addStrip({"topLightLayer2", 1.08, CEILING},
             {picture("lightbeam_front_1", {}), picture("lightbeam_front_2", {.scale = 2}), 300, 200, 100});
    addStrip({"bottomLayer", 1.05, FLOOR}, {"jungle_green_bottom_1"}, undergrowth);
    addStrip({"topLayer", 1.05, CEILING}, {"jungle_green_1"}, {.y = -40});
}

void Jungle::addForeground() {
    addStrip({"topLightLayer3", 0.98, CEILING},
             {picture("lightbeam_front_1", {.scale = 1.3}), picture("lightbeam_front_2", {.scale = 3}), 300, 100});
    addField({"dustLayer", 0.85, FLOOR}, make<DustParticleRenderer>());
    addStrip({"webLayer", 0.8, CEILING}, {"liana_1", "liana_2", "liana_3"}, {.scale = 0.8, .y = 60}, {500, 300});
    addStrip({"rootLayer", 0.8, FLOOR}, {"root_1", "root_2", "root_3"},
             {.pivot = Pivot::BOTTOM, .scale = 0.8, .y = -60}, {500, 300});
}

} // namespace tobrik
