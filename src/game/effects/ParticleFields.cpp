/*
 * Describes each particle field as one row of constants and gives it a small class that passes the
 * row to its base. Fields tied to equipment also override numShown, which turns the worn items
 * into a number of particles; the rest of the work is left to ParticleRenderer.
 */
#include "game/effects/ParticleFields.h"

#include "game/profile/ProfileManager.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tobrik {
namespace {

using enum ParticleKind::Motion;

// clang-format off
//                              texture        count  size   fall     spin   min.  wind     orbit  motion   fades
constexpr ParticleKind FLOWERS {"texFlowers",  128,   0.02,  0.00015, 0.003, 0.3,  0,       0,     SPIN,    true};
constexpr ParticleKind CONFETTI{"texConfetti", 256,   0.01,  0.00015, 0.003, 0,    0,       0,     FLUTTER, true};
constexpr ParticleKind SNOW    {"texSnow",     256,   0.015, 0.0001,  0.001, 0,    0,       0,     SPIN,    true};
// The fall is 0, so wind is what carries the dust along.
constexpr ParticleKind DUST    {"texDust",     64,    0.025, 0,       0.001, 0,    0.00001, 0,     SPIN,    true};
// The only negative fall: sparks travel against the direction of the falling fields.
constexpr ParticleKind SPARKS  {"texSparks",   64,    0.015, -0.0003, 0.005, 0,    0,       5,     SWIRL,   false};
constexpr ParticleKind LEAVES  {"texLeafs",    8,     0.07,  0.0001,  0.01,  -0.5, 0.0003,  1.3,   SPIN,    true};
// The only kind without spin; its motion is FLAP instead.
constexpr ParticleKind BATS    {"texBats",     8,     0.1,   0.0001,  0,     0,    0.0003,  0,     FLAP,    false};
// clang-format on

// The shader takes whole periods off its clocks, which moves no particle only while every depth, a multiple of one in
// twice the count, is exact in a float.
static_assert(std::ranges::all_of(std::array{FLOWERS, CONFETTI, SNOW, DUST, SPARKS, LEAVES, BATS},
                                  [](const ParticleKind& kind) {
                                      // 64 has a single bit set and passes, while 96 would stop
                                      // the build: multiples of 1/128 are exact in a float, those
                                      // of 1/192 are not. The cast is needed because
                                      // has_single_bit takes unsigned types only.
                                      return std::has_single_bit(static_cast<unsigned>(kind.count));
                                  }),
              "particle counts are powers of two");

// Asks the profile at each call and keeps nothing, so a change of equipment counts from the next
// call on.
bool isWorn(int slot, std::string_view item) {
    return ProfileManager::getInstance().getSlot(slot) == item;
}

} // namespace

FlowerParticleRenderer::FlowerParticleRenderer() : RegisteredParticleRenderer(FLOWERS) {}

int FlowerParticleRenderer::numShown() const {
    return isWorn(1, "flower") ? FLOWERS.count : 0;
}

ConfettiParticleRenderer::ConfettiParticleRenderer() : RegisteredParticleRenderer(CONFETTI) {}

int ConfettiParticleRenderer::numShown() const {
    return isWorn(0, "clownhair") ? CONFETTI.count : 0;
}

SnowParticleRenderer::SnowParticleRenderer() : RegisteredParticleRenderer(SNOW) {}

int SnowParticleRenderer::numShown() const {
    // Each bool counts as 0 or 1: one item gives 1 * 256 / 2 = 128 flakes, both give 256.
    return (isWorn(0, "santa") + isWorn(1, "santabeard")) * SNOW.count / 2;
}

DustParticleRenderer::DustParticleRenderer() : RegisteredParticleRenderer(DUST) {}

// Derives from ParticleRenderer directly, so it is not registered and has no getInstance; whoever
// makes it must keep hold of it.
SparkParticleRenderer::SparkParticleRenderer() : ParticleRenderer(SPARKS) {}

LeafParticleRenderer::LeafParticleRenderer() : RegisteredParticleRenderer(LEAVES) {}

BatParticleRenderer::BatParticleRenderer(double colR, double colG, double colB)
    : RegisteredParticleRenderer(BATS, {colR, colG, colB}) {}

} // namespace tobrik
