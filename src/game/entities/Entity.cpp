/*
 * Keeps an entity's place in the world apart from its sprite: `mPos` is what moves and collides,
 * and `update` places the sprite from it with the extra scroll added. `update` also counts
 * unpaused time and steps through the animation frames, if there are some. A collision costs the
 * hero hit points once, since `onCollision` clears the active flag that `reset` sets again.
 */
#include "game/entities/Entity.h"

#include "game/Game.h"
#include "game/entities/Hero.h"
#include "game/level/Level.h"
#include "platform/base/Numbers.h"
#include "system/config/ConfigManager.h"

namespace tobrik {

namespace {

constexpr double COLLISION_RADIUS = 60;    // units
constexpr double ASSUMED_HALF_WIDTH = 300; // units
constexpr double ANIMATION_PER_FRAME = 25;

} // namespace

const Json& Entity::ENTITY_DATA() {
    return ConfigManager::data("entities");
}

void Entity::readConfiguration() {
    DAMAGE_PER_TIME = json::numberAt(ConfigManager::data("config"), "damagePerTime");
}

Ref<display::Texture> Entity::getSpriteTexture(std::string_view name) {
    return Game::getInstance().getSpriteTexture(name);
}

Entity::Frames Entity::getSpriteTextures(const std::vector<std::string_view>& names) {
    Frames frames;
    frames.reserve(names.size());
    for (const std::string_view name : names) {
        frames.push_back(getSpriteTexture(name));
    }
    return frames;
}

Ref<display::Image> Entity::centeredImage(std::string_view name) {
    auto image = make<display::Image>(getSpriteTexture(name));
    image->centerPivot();
    return image;
}

Entity::Entity(double x, double y) {
    setPos(x, y);
}

void Entity::setPos(double x, double y) {
    setPosition(x, y);
    mPos.setTo(x, y, 0);
    // Spawn coordinates are kept as integers, so `reset` does not bring back a fraction that
    // `setPos` was given.
    mInitialPosX = toInt(x);
    mInitialPosY = toInt(y);
}

double Entity::getDamage() const {
    // A damage of 34 at distance 1000 with a growth of 0.001 gives 34 * 2 = 68.
    return mDamage * (1 + Game::sGamePos * DAMAGE_PER_TIME);
}

double Entity::sorter() const {
    // For a centred, unscaled picture 100 wide at 500 this is 500 + 50 - 100 = 450.
    return mInitialPosX + (mImage ? mImage->pivotX() - mImage->width() : -ASSUMED_HALF_WIDTH);
}

void Entity::onCollision(Hero& hero) {
    if (mActive) {
        hero.hit(getDamage());
    }
    mActive = false;
}

bool Entity::checkCollision(const V3D& pos) const {
    return V3D::DISTANCE(mPos, pos) < COLLISION_RADIUS;
}

void Entity::reset() {
    mActive = true;
    setVisible(true);
    setRotation(0);
    mPos.setTo(mInitialPosX, mInitialPosY, 0);
}

void Entity::setTexFrames(Frames frames) {
    mTexFrames = std::move(frames);
    mImage = make<display::Image>(mTexFrames.at(0));
    mImage->centerPivot();
    addChild(mImage);
}

void Entity::applyFrame() {
    mImage->setVisible(!mOverrideImage);
    // An animation value of 110 is step 4, which with four frames wraps to frame 0. The list must
    // not be empty, which `update` checks before it calls.
    const auto step = toInt<std::size_t>(mAnimationValue / ANIMATION_PER_FRAME);
    mImage->setTexture(mTexFrames[step % mTexFrames.size()]);
}

void Entity::overrideImage(Ref<display::Image> image) {
    removeChild(mOverrideImage);
    mOverrideImage = std::move(image);
    if (mOverrideImage) {
        addChild(mOverrideImage);
    }
}

void Entity::update(double delta) {
    if (!Game::sPaused) {
        mDeltaSum += delta;
    }
    if (!mTexFrames.empty()) {
        applyFrame();
        mAnimationValue += mAnimationSpeed * delta;
    }
    setPosition(mPos.x + Game::sExtraScrollPos, mPos.y);
}

void Entity::vanish() {
    // The level may drop the last other reference when it removes the entity; this one keeps the
    // object alive until `dispose` has run.
    const Ref hold(this);
    if (Level* level = Level::getInstance()) {
        level->removeEntity(hold);
    }
    dispose();
}

} // namespace tobrik
