/*
 * Runs the lava level: it queues rocks, tunnels and drops, builds the scenery, burns a hero who
 * sinks too low, and moves a small ball and a warning sign. The backdrop and the vignette's tint
 * live in shared managers outside the level, so onDispose has to undo them itself. Updates and
 * resets can come before the files have loaded, which is why the pictures are tested for null.
 */
#include "game/level/lava/LavaLevel.h"

#include "game/Game.h"
#include "game/Vignette.h"
#include "game/effects/BGRenderer.h"
#include "game/effects/ParticleFields.h"
#include "game/entities/Hero.h"
#include "game/entities/mobs/Fireball.h"
#include "game/entities/mobs/LavaDrop.h"
#include "game/level/Course.h"
#include "game/level/lava/LavaObstacles.h"
#include "platform/Platform.h"
#include "system/gfx/RenderManager.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/hardware/MotionManager.h"
#include "system/load/LoadingManager.h"
#include "system/sound/SoundManager.h"
#include "system/utils/Utils.h"

namespace tobrik {
namespace {

constexpr double TOP_CHANCE = 0.2; // else a rock or a tunnel from below
constexpr double DROP_CHANCE = 0.5;
constexpr double DROP_GAP = 500; // units that a gap must exceed to hold a drop

// Heights grow downwards, so the hero burns when his y is greater than this.
constexpr double HEAT_LINE = Game::GAME_HEIGHT - 100; // units
constexpr double HEAT_DAMAGE = 50;                    // hit points per second
constexpr std::uint32_t SCREAM_INTERVAL = 500;        // milliseconds
constexpr double VIGNETTE_RED = 0.5;

// The small ball that leaps out of the lava when a fireball is on its way down.
constexpr Point BALL_START{400, 400}; // units, in the view
constexpr double BALL_HIDDEN_Y = -400;
constexpr double BALL_SPEED = 400; // units per second

constexpr Point SIGN_PLACE{700, 380}; // units, in the view at the start of a run

const Theme::Description DESCRIPTION{
    .id = LavaLevel::ID,
    .pageView = "Level - Lava",
    .atlasKey = "level03",
    .sheet = "spritesheets/game/lava03",
    .background = "compress/lava03_bg.atf",
    .masks = {"lava_rock_1", "lava_rock_2", "lava_rock_3", "lava_rock_4", "lava_tunnel_1", "lava_tunnel_2",
              "lava_tunnel_3"},
    .mobAtlases = {"firebird", "fireball"},
    .music = "sound/loop4.mp3",
    .atmosphere = "sound/AtmoLava.mp3",
};

} // namespace

LavaLevel::LavaLevel() : Theme(DESCRIPTION) {}

void LavaLevel::addEntity(const Ref<Entity>& entity) {
    // Any new fireball sends the ball back to its start, even if it is still rising.
    if (mMiniLavaBall && entity.as<Fireball>()) {
        mMiniLavaBall->setY(BALL_START.y);
    }
    Theme::addEntity(entity);
}

void LavaLevel::reset() {
    Theme::reset();
    if (mWarningSign) {
        placeWarningSign();
    }
}

void LavaLevel::update(double delta) {
    Theme::update(delta);
    if (mMiniLavaBall) {
        // The ball is tied to the view sideways and rises without end. From 400 it reaches the top
        // of the view after one second, then goes on out of sight until the next fireball brings
        // it back.
        mMiniLavaBall->setPosition(Game::sGamePos + Game::sExtraScrollPos + BALL_START.x,
                                   mMiniLavaBall->y() - BALL_SPEED * delta);
    }
    scorchHero(delta);
    if (mBGRenderer) {
        // The renderer takes its offset as a fraction of GAME_HEIGHT and with the opposite sign: a
        // shift of a tenth of that height becomes -0.1.
        mBGRenderer->setY(-backdropShift(MotionManager::getInstance().roll()) / Game::GAME_HEIGHT);
    }
}

// The sign comes last, to stand in front of the layers.
void LavaLevel::onAssetsReady() {
    Theme::onAssetsReady();
    mWarningSign = picture("warning_sign", {.scale = 0.5});
    placeWarningSign();
    addChild(mWarningSign);
}

void LavaLevel::placeRound(const Round& round) {
    const bool fromAbove = Platform::get().random() < TOP_CHANCE;
    // The two calls return different Ref types, so one is converted to give the conditional a
    // common type.
    const Ref<Entity> obstacle = fromAbove ? Ref<Entity>(make<LavaTop>(round.x)) : make<LavaBottom>(round.x);
    // The gap has to be larger than 500; one of exactly 500 gets no drop. The drop is queued ahead
    // of the obstacle at the gap's end.
    if (round.gap > DROP_GAP && round.chance(DROP_CHANCE)) {
        registerMob(round.hangingMob<LavaDrop>());
    }
    registerMob(obstacle);
}

void LavaLevel::initBG() {
    addBackdrop();

    addStrip({"lavaStoneLayer", 1.25, FLOOR}, {"lava_small_rockwall"}, {.pivot = Pivot::BOTTOM, .y = -90});
    // Red, yellow and glow come twice, once behind the sparks and once in front of them, which
    // gives the lava its depth.
    addStrip({"lavaRedLayer2", 1.2, FLOOR}, {"lava_red"}, {Pivot::BOTTOM});
    addStrip({"lavaYellowLayer2", 1.15, FLOOR}, {"lava_yellow"}, {.pivot = Pivot::BOTTOM, .y = -50});
    addStrip({"lavaGlowLayer2", 1.1, FLOOR}, {"lava_glow"}, {.pivot = Pivot::BOTTOM, .y = -50});
    addField({"sparkLayer", 1.075, FLOOR}, make<SparkParticleRenderer>());
    addStrip({"lavaRedLayer", 1.05, FLOOR}, {"lava_red"}, {Pivot::BOTTOM});
    addStrip({"lavaYellowLayer", 1.001, FLOOR}, {"lava_yellow"}, {Pivot::BOTTOM});
    addStrip({"lavaGlowLayer", 0.95, FLOOR}, {"lava_glow"}, {Pivot::BOTTOM});
    addStrip({"lavaStoneLayerForground", 0.8, FLOOR}, {"lava_rocks_foreground"}, {.pivot = Pivot::BOTTOM, .y = 50});
    Vignette::getInstance().setTint(VIGNETTE_RED);

    mMiniLavaBall = picture("Fireball_small_1", {.y = BALL_HIDDEN_Y});
    addChild(mMiniLavaBall);
}

void LavaLevel::onDispose() {
    Theme::onDispose();
    // The renderer exists only if initBG has run, and the tint was set in the same call, so one
    // test covers both. The renderer leaves the manager's list before it is killed.
    if (mBGRenderer) {
        RenderManager::getInstance().removeRenderChild(mBGRenderer);
        mBGRenderer = BaseObject::kill(mBGRenderer);
        Vignette::getInstance().setTint(0);
    }
}

void LavaLevel::addBackdrop() {
    mBGRenderer = make<BGRenderer>();
    mBGRenderer->setTexture(make<Texture2D>(LoadingManager::getInstance().getByteArray(DESCRIPTION.background)));
    // Index 0 puts the backdrop ahead of the manager's other children, so that they are drawn over
    // it.
    RenderManager::getInstance().addRenderChildAt(mBGRenderer, 0);
}

// A run starts wherever the tutorial has scrolled the world to.
void LavaLevel::placeWarningSign() {
    // The scroll position of the game is left out, so the sign stays at its place in the world and
    // is left behind, while the ball follows the view.
    mWarningSign->setPosition(Game::sExtraScrollPos + SIGN_PLACE.x, SIGN_PLACE.y);
}

void LavaLevel::scorchHero(double delta) {
    Hero& hero = Game::tobrik();
    if (Game::sPaused || hero.getPos().y <= HEAT_LINE || hero.isDead() || hero.indestructible()) {
        return;
    }
    // Damage falls in every frame below the line: a frame of 0.02 seconds costs 1 hit point. The
    // interval further down limits only the sounds.
    hero.hit(HEAT_DAMAGE * delta);
    // A fatal hit makes its own sound, and the dead do not scream.
    if (mLastLavaHit < Utils::timer && !hero.isDead()) {
        hero.scream();
        SoundManager::getInstance().playSound("hit2");
        // Holds the time until which the hero stays quiet, not that of the last hit. A scream at
        // 10,000 stores 10,500, and the next one needs a timer beyond that.
        mLastLavaHit = Utils::timer + SCREAM_INTERVAL;
    }
}

} // namespace tobrik
