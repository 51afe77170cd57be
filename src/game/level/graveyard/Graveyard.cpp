/*
 * Fills the graveyard's rounds with obstacles and spiders, builds its scenery from far to near,
 * and animates sky, fog and clouds each frame. The base class first updates the layers, then this
 * code shifts them, so the base call has to stay in front. Nothing is animated until initBG has
 * made the backdrop and the layers.
 */
#include "game/level/graveyard/Graveyard.h"

#include "game/Game.h"
#include "game/effects/ParticleFields.h"
#include "game/entities/mobs/Spider.h"
#include "game/level/Course.h"
#include "game/level/graveyard/GraveyardObstacles.h"
#include "platform/Platform.h"
#include "system/hardware/MotionManager.h"
#include "system/load/LoadingManager.h"

namespace tobrik {
namespace {

constexpr double SPIDER_CHANCE = 0.8;
constexpr double BOUGH_CHANCE = 0.3;   // else a lamp
constexpr double BACKDROP_MARGIN = 45; // units on each side of the view
constexpr double CLOUD_DRIFT = -10;    // units per second

// The base class keeps a reference to this, so it has to live as long as the level does. The masks
// include Lamp_animated_1, which the lamp uses in place of a mask named after its picture.
const Theme::Description DESCRIPTION{
    .id = Graveyard::ID,
    .pageView = "Level - Graveyard",
    .atlasKey = "level02",
    .sheet = "spritesheets/game/level02",
    .background = "compress/level02_bg.atf",
    .masks = {"tombstone_small", "tombstone_skull", "tombstone_middle", "ast1_vonoben", "ast2_vonoben",
              "Lamp_animated_1"},
    .mobAtlases = {"badbat", "spider", "ghost"},
    .music = "sound/loop3.mp3",
    .atmosphere = "sound/AtmoGraveyard.mp3",
};

/// Moves a layer off the height that its own update has just given it.
void bob(Layer& layer, double units, double radiansPerMillisecond) {
    // The offset is added to the current height, so it would pile up from frame to frame if the
    // layer's update did not set the height anew. At 0.0005 radians per millisecond a full swing
    // takes about 12.6 seconds.
    layer.setY(layer.y() + units * std::sin(radiansPerMillisecond * Platform::get().milliseconds()));
}

} // namespace

Graveyard::Graveyard() : Theme(DESCRIPTION) {}

void Graveyard::update(double delta) {
    Theme::update(delta);
    // The backdrop is the first thing that initBG makes, and the fog and clouds follow in the same
    // call, so this one test stands for them all.
    if (mBG) {
        placeBackdrop();
        moveWeather(delta);
    }
}

void Graveyard::placeRound(const Round& round) {
    if (round.isWide()) {
        registerMob(make<GraveyardBottom>(round.middle()));
        if (round.chance(SPIDER_CHANCE)) {
            registerMob(round.hangingMob<Spider>());
        }
    }
    // Each round gets exactly one obstacle from above, whether or not it is wide.
    if (round.chance(BOUGH_CHANCE)) {
        registerMob(make<GraveyardTop>(round.x));
    } else {
        registerMob(make<GraveyardLamp>(round.x));
    }
}

void Graveyard::initBG() {
    const auto sky = LoadingManager::getInstance().getByteArray(DESCRIPTION.background);
    mBG = make<display::Image>(display::Texture::fromData(sky));
    addChild(mBG);

    // A braced list is evaluated from left to right, so the clouds are added back to front. The
    // back and front layers share a picture and differ in depth.
    mCloudLayers = {addStrip({"cloudLayerBack", 1.8, -450}, {"clouds_vordergrund"}, {}),
                    addStrip({"cloudLayerMiddle", 1.7, -450}, {"clouds_mittelgrund"}, {}),
                    addStrip({"cloudLayerFront", 1.5, -450}, {"clouds_vordergrund"}, {})};
    addStrip({"tombstoneBackLayer", 1.4, FLOOR}, {"tombs_bg"}, {.pivot = Pivot::BOTTOM, .y = 50});
    addStrip({"treeLayer", 1.3, FLOOR}, {"tree_small", "tree_2", "tree_3", "tree_4"}, {Pivot::BOTTOM},
             {100, 200, 300, 500});
    mFogLayerBack = addStrip({"fogLayerBack", 1.15, FLOOR}, {"fog_mittelgrund"}, {Pivot::BOTTOM});
    mFogLayerBack->setAlpha(0.75);
    addStrip({"bushesLayer", 1.1, 320}, {"bushes_bg"}, {Pivot::BOTTOM});
    addField({"leafLayer", 1.09, FLOOR}, make<LeafParticleRenderer>());
    mFogLayerFront = addStrip({"fogLayerFront", 0.9, FLOOR}, {"fog_vordergrund"}, {Pivot::BOTTOM});
    addStrip({"grassLayer", 0.8, FLOOR}, {"grass"}, {.pivot = Pivot::BOTTOM, .y = -30});
}

void Graveyard::onDispose() {
    Theme::onDispose();
    mBG = cleanUp(mBG);
}

// A square that stays centred on the view, however far the level has scrolled.
void Graveyard::placeBackdrop() {
    const double viewWidth = Game::sViewPort.width / Game::sScale;
    const double viewHeight = Game::sViewPort.height / Game::sScale;
    // In a view of 960 by 640 units the side is 1050. The square then begins 45 units left of the
    // view and 205 above it, which leaves the same 205 below as room for the tilt.
    const double side = viewWidth + 2 * BACKDROP_MARGIN;
    mBG->setWidth(side);
    mBG->setHeight(side);
    mBG->setPosition(Game::sGamePos + Game::sExtraScrollPos - BACKDROP_MARGIN,
                     (viewHeight - side) / 2 + backdropShift(MotionManager::getInstance().pitch()));
}

void Graveyard::moveWeather(double delta) {
    bob(*mFogLayerFront, 20, 0.0005);
    bob(*mFogLayerBack, 10, 0.00025);
    for (const auto& clouds : mCloudLayers) {
        // Unlike the bobbing, the drift is meant to add up: a frame of 0.02 seconds moves the
        // clouds by another -0.2 units.
        clouds->setXAdd(clouds->xAdd() + CLOUD_DRIFT * delta);
    }
}

} // namespace tobrik
