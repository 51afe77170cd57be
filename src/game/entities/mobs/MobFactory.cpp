/*
 * Turns the type names of a level's configuration into mobs. A table pairs each name with one of
 * three function templates, which differ in what they make of the position: a drawn height, a
 * swing that widens along the course, or nothing more. The kill streaks are static counters of the
 * mob classes and are cleared here together.
 */
#include "game/entities/mobs/MobFactory.h"

#include "game/entities/mobs/BadBat.h"
#include "game/entities/mobs/FireBird.h"
#include "game/entities/mobs/Fireball.h"
#include "game/entities/mobs/Ghost.h"
#include "game/entities/mobs/LavaDrop.h"
#include "game/entities/mobs/Monkey.h"
#include "game/entities/mobs/Mosquito.h"
#include "game/entities/mobs/Spider.h"
#include "system/math/Random.h"
#include "system/utils/Utils.h"

namespace tobrik {
namespace {

template <class Kind, int Top, int Bottom>
Ref<Entity> flying(double x, int /*rangeMax*/) {
    // A ghost, between 200 and 400, gets the height 250 from a draw of 0.25.
    return make<Kind>(x, Utils::rand().randomNumber() * (Bottom - Top) + Top);
}

template <class Kind>
Ref<Entity> swinging(double x, int rangeMax) {
    // At x = 6000 with a rangeMax of 2000 the power is 150 + 3 = 153. A rangeMax of 0 must not
    // reach the division, which would make the swing infinite.
    return make<Kind>(x, HangingMob::DEFAULT_POWER + (rangeMax == 0 ? 0 : x / rangeMax));
}

template <class Kind>
Ref<Entity> plain(double x, int /*rangeMax*/) {
    return make<Kind>(x);
}

constexpr struct {
    std::string_view type;
    Ref<Entity> (*create)(double x, int rangeMax);
} MOB_TYPES[] = {
    {"badbat", flying<BadBat, 100, 500>},
    {"firebird", flying<FireBird, 100, 500>},
    {"mosquito", flying<Mosquito, 100, 500>},
    {"ghost", flying<Ghost, 200, 400>},
    {"spider", swinging<Spider>},
    {"lavadrop", swinging<LavaDrop>},
    {"fireball", plain<Fireball>},
    {"monkey", plain<Monkey>},
};

} // namespace

Ref<Entity> createMob(std::string_view type, int x, int rangeMax) {
    for (const auto& mobType : MOB_TYPES) {
        if (mobType.type == type) {
            return mobType.create(x, rangeMax);
        }
    }
    return nullptr;
}

// The counters outlive the mobs, so a streak would carry over without this. A new mob class with a
// counter needs a line here.
void resetKillStreaks() {
    Spider::sKillsInARow = 0;
    Monkey::sKillsInARow = 0;
    Ghost::sKillsInARow = 0;
    LavaDrop::sKillsInARow = 0;
    FireBird::sKillsInARow = 0;
}

} // namespace tobrik
