/*
 * Defines the graveyard's tombstones, boughs and lamps as Kinds plus a little motion. The motion
 * is worked out from the clock and not from the frame time, so it does not depend on the frame
 * rate. The update methods use images that exist only after the first show.
 */
#include "game/level/graveyard/GraveyardObstacles.h"

#include "game/Game.h"
#include "game/entities/EntityBalance.h"
#include "game/level/Level.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"

#include <array>

namespace tobrik {
namespace {

const ThemeObstacle::Kind TOMBSTONE{
    .theme = "level02",
    .pictures = {"tombstone_small", "tombstone_skull", "tombstone_middle"},
    .anchor = ThemeObstacle::Anchor::BOTTOM,
};

const ThemeObstacle::Kind BOUGH{.theme = "level02", .pictures = {"ast1_vonoben", "ast2_vonoben"}};
// An index into the bough's pictures, to be kept in line with their order: 1 is ast2_vonoben.
constexpr int TREMBLING_BOUGH = 1;

// The chain is the main image, and its mask goes on below it to cover the head.
const ThemeObstacle::Kind LAMP{.theme = "level02", .pictures = {"Lamp_chain"}, .mask = "Lamp_animated_1"};

// The last picture stands here twice, so it is held for two steps. At 0.007 pictures per
// millisecond a step lasts about 143 milliseconds and the seven steps take one second.
constexpr std::array<std::string_view, 7> HEADS{"Lamp_animated_head_1", "Lamp_animated_head_2", "Lamp_animated_head_3",
                                                "Lamp_animated_head_4", "Lamp_animated_head_5", "Lamp_animated_head_6",
                                                "Lamp_animated_head_6"};

constexpr double HEAD_DROP = 215;         // units below the anchor
constexpr double FLICKER_SPEED = 0.007;   // pictures per millisecond
constexpr double MAX_HEAD_START = 10'000; // milliseconds
constexpr double SWING_SPEED = 0.002;     // radians per millisecond
constexpr double SWING_REACH = 0.4;       // radians
constexpr double SWING_MIDDLE = 0.1;      // radians

double now() {
    return Platform::get().milliseconds();
}

} // namespace

GraveyardBottom::GraveyardBottom(double x) : ThemeObstacle(TOMBSTONE, x, Game::GAME_HEIGHT) {}

GraveyardTop::GraveyardTop(double x) : ThemeObstacle(BOUGH, x, 0) {}

void GraveyardTop::update(double delta) {
    if (mType == TREMBLING_BOUGH) {
        // The height is set and not added to, so it stays between -0.5 and 0.3. Only the image
        // moves; the obstacle's position does not.
        mImage->setY(0.4 * std::sin(0.001 * now()) - 0.1);
    }
    ThemeObstacle::update(delta);
}

double GraveyardLamp::angleAt(double milliseconds) {
    // Swings between -0.3 and 0.5 radians, once in about 3.1 seconds. The result depends on the
    // time alone, so the same time gives the same angle for every lamp.
    return SWING_REACH * std::sin(SWING_SPEED * milliseconds) + SWING_MIDDLE;
}

// The start lies up to ten seconds in the past, so lamps flicker out of step though they swing
// together. It is never in the future, which keeps the unsigned step in update from being computed
// from a negative time.
GraveyardLamp::GraveyardLamp(double x)
    : ThemeObstacle(LAMP, x, 0), mAnimationStart(std::trunc(now() - Platform::get().random() * MAX_HEAD_START)) {
    mDamage = EntityBalance::of("lamp").damage;
    mBlink = false;
}

void GraveyardLamp::update(double delta) {
    const auto step = toInt<std::size_t>((now() - mAnimationStart) * FLICKER_SPEED);
    mHead->setTexture(Level::getInstance()->getTexture(HEADS[step % HEADS.size()]));

    const double angle = angleAt(now());
    mImage->setRotation(angle);
    mHead->setRotation(angle);
    ThemeObstacle::update(delta);
}

void GraveyardLamp::createImages() {
    ThemeObstacle::createImages();
    mHead = make<display::Image>(Level::getInstance()->getTexture(HEADS.front()));
    // The negative pivot lies 215 units above the head's top edge, so the head hangs that far
    // below the anchor and turns about it with the chain. It is taken from the first picture and
    // stays when update changes the texture.
    mHead->setPivot(mHead->width() / 2, -HEAD_DROP);
    addChild(mHead);
}

} // namespace tobrik
