#pragma once

#include "display/Sprite.h"
#include "game/level/PowerUpSpawner.h"
#include "platform/base/JsonText.h"
#include "platform/base/Rectangle.h"

#include <string>
#include <string_view>
#include <vector>

namespace tobrik {

namespace display {
class Texture;
class TextureAtlas;
} // namespace display

class BaseLoader;
class BatchLoader;
class BonusText;
class Entity;
class EntityQueue;
class Layer;
class XDisplayObject;

/// A flight through one themed world. The base loads the theme's files, brings the course's entities on as the hero
/// nears them, scatters power-ups, and moves the camera and the parallax layers. Only one level exists at a time.
class Level : public display::Sprite {
public:
    /// A platform event: the level is loaded and built.
    static constexpr EventType START = "levelStartEvent";

    static constexpr int LEVEL_LENGTH = 200'000; ///< units, up to which mobs are placed

    /// Null between two levels.
    static Level* getInstance() { return sInstance.get(); }

    /// Disposes the object, if there is one, for the idiom `x = cleanUp(x)`.
    static std::nullptr_t cleanUp(const Ref<display::DisplayObject>& object);

    /// The shift that makes the view follow the hero over the part of the world that it cannot show at once.
    static double cameraY();

    /// The share of that shift by which the layers move.
    static constexpr double CAMERA_FOLLOW = 0.95;

    /// By how many degrees an angle of the device differs from the one at which it is usually held; 0 without a sensor.
    static double tilt(double degrees);

    /// UI units per world unit: `Game::X_SCALE` as long as the canvas and the view keep their shapes.
    static double uiScale();

    /// Where the world is drawn, in UI units: the whole canvas, or the band between the bars of a narrow window.
    static Rectangle viewBounds();

    Level();

    /// A theme calls `loadAtlas` here.
    virtual void load() {}

    /// Loads the atlas and `mAdditionalFilesToLoad`, then calls `onAssetsReady`.
    void loadAtlas(std::string_view name, std::string_view textureFile, std::string_view atlasFile);

    int getLevelID() const { return mLevelID; }
    const std::string& getMusicFile() const { return mMusicFile; }

    /// The UI element that moves with the course and holds the bonus texts. It belongs beneath all screens.
    const Ref<XDisplayObject>& getXLayer() const { return mXLayer; }

    /// A picture of the level's atlas, or null.
    Ref<display::Texture> getTexture(std::string_view name) const;

    /// The first layer that was added under the name, or null.
    Layer* getLayer(std::string_view name) const;

    /// Queues an entity of the course.
    void registerMob(Ref<Entity> entity);
    EntityQueue& getEntityQueue() const { return *mEntityQueue; }

    /// Shows an entity.
    virtual void addEntity(const Ref<Entity>& entity);
    void removeEntity(Ref<Entity> entity);
    const WalkList<Ref<Entity>>& getEntities() const { return mEntities; }

    void addBonusText(Ref<BonusText> text);

    /// Puts the next chance of a power-up a full interval away.
    void resetItemTimer() { mPowerUps.resetTimer(); }

    /// Prepares a new run of the same course.
    virtual void reset();
    virtual void update(double delta);

protected:
    /// Queues the mobs of a level's `entities` configuration.
    void addMobData(const Json& data);

    /// A theme builds its course and its layers first, then calls this.
    virtual void onAssetsReady();

    /// Layers are drawn from the deepest to the nearest, and at equal depth in the order of adding.
    void addLayer(const Ref<Layer>& layer);

    void onDispose() override;

    int mLevelID = 0;
    std::string mMusicFile = "sound/loop2.mp3";
    Ref<display::TextureAtlas> mLevelAtlas;
    double mScale = 1; // of the theme's pictures
    Ref<EntityQueue> mEntityQueue;
    std::vector<Ref<BaseLoader>> mAdditionalFilesToLoad;

private:
    void onAddedToStage();
    void onBatchLoaded();
    void placeMobs(std::string_view type, const Json& placement);
    void putIntoLayer(Entity& entity) const;

    void spawn();
    void advance(double delta);
    void updateEntities(double delta);
    void updateBonusTexts(double delta);

    static inline Weak<Level> sInstance;
    static inline bool sTutorialStarted = false;

    std::string mAtlasName;
    Ref<BatchLoader> mBatch;
    Ref<XDisplayObject> mXLayer;
    std::vector<Ref<Layer>> mVecLayer;
    Ref<display::Sprite> mLayerSprite;
    WalkList<Ref<Entity>> mEntities;
    WalkList<Ref<BonusText>> mBonusTexts;
    PowerUpSpawner mPowerUps;
};

} // namespace tobrik
