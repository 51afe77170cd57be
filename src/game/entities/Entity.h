#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "platform/base/JsonText.h"
#include "system/math/V3D.h"

#include <string_view>
#include <vector>

namespace tobrik {

class Hero;

/// Anything in the game world that is not scenery. Its position runs along the course in x, and from the ceiling down
/// to the floor in y; the sprite's own position follows it in `update`.
///
/// A queued entity is shown again in every run of its level, so `reset` must return it to its spawn state.
class Entity : public display::Sprite {
public:
    using Frames = std::vector<Ref<display::Texture>>;

    /// The configuration's `entities`, as they are now. Copy what is to be kept.
    static const Json& ENTITY_DATA();

    /// The share by which damage grows per unit of distance.
    static inline double DAMAGE_PER_TIME = 0;

    /// Takes the values that the server's configuration is not to change.
    static void readConfiguration();

    static Ref<display::Texture> getSpriteTexture(std::string_view name);
    static Frames getSpriteTextures(const std::vector<std::string_view>& names);

    /// A picture of the game's atlases, with its pivot at its centre.
    static Ref<display::Image> centeredImage(std::string_view name);

    Entity(double x, double y);

    /// Also moves the spawn position, for an entity that comes from a pool.
    void setPos(double x, double y);
    virtual V3D getPos() const { return mPos; }

    void setParent(display::Sprite& container) { container.addChild(this); }
    display::Sprite* getParent() const { return parent(); }

    /// The number of the level's entity layer: 0 is drawn in front of 9.
    int getLayer() const { return mLayer; }

    /// Grows with the distance flown.
    virtual double getDamage() const;

    /// The left edge at the spawn position, or a generous guess while there is no picture yet.
    double sorter() const;
    bool queued() const { return mQueued; }
    bool isActive() const { return mActive; }

    /// Hurts the hero if the entity is active, which it no longer is afterwards.
    virtual void onCollision(Hero& hero);
    virtual bool checkCollision(const V3D& pos) const;

    virtual void reset();

    /// Creates the main image, centred, from the first frame.
    void setTexFrames(Frames frames);
    void setAnimSpeed(double value) { mAnimationSpeed = value; }

    /// Shows a picture in place of the animation; null returns to the animation.
    void overrideImage(Ref<display::Image> image);

    /// Called before the level shows the entity. Build the images here the first time, then call the base.
    virtual void onShow() { reset(); }

    /// Called before the level removes an entity that has fallen behind.
    virtual void onHide() {}

    virtual void update(double delta);

protected:
    void applyFrame();

    /// For an entity that ends by itself: leaves the level and is disposed.
    void vanish();

    int mInitialPosX = 0;
    int mInitialPosY = 0;
    bool mActive = true;
    int mLayer = 0;
    double mAnimationValue = 0;
    double mAnimationSpeed = 200; // 25 to a frame, per second
    double mDeltaSum = 0;         // seconds of unpaused time
    Frames mTexFrames;
    Ref<display::Image> mOverrideImage;
    bool mQueued = true;
    int mType = 0;
    Ref<display::Image> mImage;
    double mDamage = 34;
    V3D mDir; // units per second
    V3D mPos;
};

} // namespace tobrik
