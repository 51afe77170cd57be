/*
 * Builds a level from a `Description`. The constructor lists the extra files, `load` starts the
 * loading, and `onAssetsReady` turns the results into sound, course, mobs and layers before it
 * hands over to the base class. The strip and field helpers create their layer through `addPlane`,
 * which also registers it with the level, so a theme does not add it again.
 */
#include "game/level/Theme.h"

#include "display/TextureAtlas.h"
#include "game/Game.h"
#include "game/SoundController.h"
#include "game/effects/ParticleRenderHelper.h"
#include "game/level/Course.h"
#include "game/level/EntityQueue.h"
#include "game/level/ThemeObstacle.h"
#include "system/config/ConfigManager.h"
#include "system/dwh/TrackingManager.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/DisplayListAtlasLoader.h"
#include "system/sound/ChannelData.h"
#include "system/sound/SoundData.h"
#include "system/sound/SoundManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace tobrik {
namespace {

constexpr int ENTITY_LAYERS = 10;
constexpr double ENTITY_DEPTH_STEP = 1e-7; // orders the entity layers, and is too small to move them apart

constexpr double TILT_SHIFT = -2;    // units per degree
constexpr double CAMERA_SHARE = 0.2; // of the camera's movement that a backdrop follows

struct LevelData {
    std::map<int, Json> byID;
};

} // namespace

const Json& Theme::DATA(int levelID) {
    const Json& current = json::element(ConfigManager::data("level"), levelID);
    // The first call for an id stores a copy, and later calls return that copy even if the
    // configuration has changed since. References stay valid, because a map does not move its
    // elements.
    return Singleton<LevelData>::get().byID.try_emplace(levelID, current).first->second;
}

Theme::Theme(const Description& description) : mDescription(description) {
    mLevelID = description.id;
    DATA(mLevelID); // taken now, not when the files have loaded
    TrackingManager::getInstance().trackPageView(description.pageView);

    if (!description.background.empty()) {
        // These loaders just wait in the list. `loadAtlas` passes them to the batch together with
        // the theme's own atlas.
        mAdditionalFilesToLoad.emplace_back(make<GFXLoader>(description.background));
    }
    for (const std::string_view mask : description.masks) {
        mAdditionalFilesToLoad.emplace_back(make<GFXLoader>(ThemeObstacle::maskFile(description.atlasKey, mask)));
    }
    for (const std::string_view key : description.mobAtlases) {
        const std::string sheet = fmt::format("spritesheets/game/entities/{}", key);
        mAdditionalFilesToLoad.emplace_back(make<DisplayListAtlasLoader>(key, sheet + ".atf", sheet + ".atlas"));
    }
    if (!description.music.empty()) {
        mMusicFile = description.music;
    }
}

void Theme::load() {
    const std::string sheet(mDescription.sheet);
    loadAtlas(mDescription.atlasKey, sheet + ".atf", sheet + ".atlas");
}

void Theme::onAssetsReady() {
    startAtmosphere();
    // Mobs are drawn whole until their patches are known, and finding those takes a moment, which belongs to the
    // loading of a level and not to one of its frames.
    for (const std::string_view key : mDescription.mobAtlases) {
        const auto atlas = LoadingManager::getInstance().getData<display::TextureAtlas>(key);
        if (atlas) {
            atlas->findVisiblePatches();
        }
        Game::getInstance().addAtlas(key, atlas);
    }

    // Course and mobs draw from the same generator, so swapping these two calls would change the
    // layout.
    buildCourse(json::member(DATA(mLevelID), "obstacles"), [this](const Round& round) { placeRound(round); });
    addMobData(json::member(DATA(mLevelID), "entities"));
    // Sorted once both have queued their entities, since the queue hands out the wrong ones while
    // unsorted.
    mEntityQueue->sort();

    // Entity layers come before the theme's own. A plane of depth 1 added in `initBG` is thus
    // drawn in front of entity layer 0.
    addEntityLayers();
    initBG();
    // Comes last because it announces the level as built.
    Level::onAssetsReady();
}

void Theme::onDispose() {
    Level::onDispose();
    if (mAtmosphere) {
        mAtmosphere->dispose();
    }
}

Ref<display::Image> Theme::picture(std::string_view name, const Pose& pose) const {
    const auto image = make<display::Image>(getTexture(name));
    // Read before scaling, for the pivots that count in the picture's own units. For a picture 200
    // high at a total scale of 0.5, `CENTER` sets the pivot to 100 and `SCALED_CENTER` to 50.
    const double naturalHeight = image->height();
    image->setScale(pose.scale * mScale);
    image->setY(pose.y);
    switch (pose.pivot) {
    case Pivot::TOP: break;
    case Pivot::CENTER: image->setPivotY(naturalHeight / 2); break;
    case Pivot::BOTTOM: image->setPivotY(naturalHeight); break;
    case Pivot::SCALED_CENTER: image->setPivotY(image->height() / 2); break;
    case Pivot::SCALED_BOTTOM: image->setPivotY(image->height()); break;
    }
    return image;
}

Ref<Layer> Theme::addStrip(const Plane& plane, const Pieces& pieces) {
    const auto layer = addPlane(plane);
    layer->fillLayer(pieces);
    return layer;
}

Ref<Layer> Theme::addStrip(const Plane& plane, std::initializer_list<std::string_view> pictures, const Pose& pose,
                           std::initializer_list<int> gaps) {
    Pieces pieces;
    for (const std::string_view name : pictures) {
        pieces.emplace_back(picture(name, pose));
    }
    // Gaps join the same list as the pictures, and `fillLayer` picks evenly from it: with three
    // pictures and one gap, about every fourth piece is the gap. Listing a picture twice doubles
    // its share.
    pieces.insert(pieces.end(), gaps.begin(), gaps.end());
    return addStrip(plane, pieces);
}

void Theme::addField(const Plane& plane, Ref<RenderObject> field) {
    addPlane(plane)->addChild(make<ParticleRenderHelper>(std::move(field)));
}

double Theme::backdropShift(double degrees) {
    // `cameraY` runs from 0 to minus the height that does not fit the view, and half of that
    // height centres it. If 400 units do not fit, a hero at the top gives 200 and thus a share of
    // 40. An angle of 60 degrees adds -30, which makes 10.
    const double camera = cameraY() + (Game::GAME_HEIGHT - Game::GAME_VIEW_HEIGHT) / 2.0; // 0 at mid height
    return TILT_SHIFT * tilt(degrees) + CAMERA_SHARE * camera;
}

Ref<Layer> Theme::addPlane(const Plane& plane) {
    const auto layer = make<Layer>(plane.name, plane.depth, plane.y);
    addLayer(layer);
    return layer;
}

void Theme::startAtmosphere() {
    if (mDescription.atmosphere.empty()) {
        return;
    }
    const auto sound = SoundManager::getInstance().createStreamSound(mDescription.atmosphere, "atmo",
                                                                     SoundManager::SOUND_GROUP_DEFAULT);
    mAtmosphere = sound->play(ChannelData::ENDLESS);
    // The sound controller gets the same channel that `onDispose` later disposes.
    SoundController::sAtmoSoundChannel = mAtmosphere;
}

void Theme::addEntityLayers() {
    for (int number = 0; number < ENTITY_LAYERS; ++number) {
        // The names "0" to "9" are what `putIntoLayer` looks up. Higher numbers are deeper and so
        // drawn farther back. Even after 200000 units, layer 9 is just 0.18 units off layer 0.
        addPlane({std::to_string(number), 1 + number * ENTITY_DEPTH_STEP, CEILING});
    }
}

} // namespace tobrik
