/*
 * Gives a part of the course its damage, makes its picture glow in a slow rhythm, and tests single
 * points against a mask. Nothing collides until there are both a mask and an image set through
 * setImage, which records the width used here.
 */
#include "game/entities/Obstacle.h"

#include "platform/Bitmap.h"
#include "system/utils/Utils.h"

#include <cmath>

namespace tobrik {

namespace {

constexpr double DEADLY_DAMAGE = 10'000'000;
constexpr std::uint32_t HIGHEST_CLEAR_BLUE = 127;
constexpr double BLINK_RATE = 0.005;   // radians per millisecond
constexpr double BLINK_STRENGTH = 0.5; // of white

} // namespace

Obstacle::Obstacle(double x, double y) : Entity(x, y) {
    mDamage = DEADLY_DAMAGE;
}

bool Obstacle::checkCollision(const V3D& pos) const {
    if (!mMask || !mImage || mImageWidth <= 0) {
        return false;
    }
    // Undoes the image's own transform, so that the mask is read in plain picture coordinates.
    // With a picture 200 wide and a mask 100 wide, x = 150 reads mask column 75.
    const Point inImage = mImage->transformToParent().inverse().apply({pos.x - mPos.x, pos.y - mPos.y});
    const double toMask = static_cast<double>(mMask->width()) / mImageWidth;
    const double x = inImage.x * toMask;
    const double y = inImage.y * toMask;
    const bool inside = x >= 0 && x < mMask->width() && y >= 0 && y < mMask->height();
    return inside && (mMask->getPixel32(toInt(x), toInt(y)) & 0xFF) > HIGHEST_CLEAR_BLUE;
}

void Obstacle::update(double delta) {
    if (mBlink && mImage) {
        // The sine is shifted from -1..1 to 0..1 and then halved, so the glow adds at most about
        // 127 to each colour channel.
        const double glow = (std::sin(Utils::timer * BLINK_RATE) * 0.5 + 0.5) * BLINK_STRENGTH;
        mImage->setColorOffset(toInt<std::uint32_t>(glow * 255) * 0x010101);
    }
    Entity::update(delta);
}

void Obstacle::setImage(Ref<display::Image> image) {
    mImage = std::move(image);
    mImage->setPivotX(mImage->width() / 2);
    mImageWidth = toInt(mImage->width());
    addChild(mImage);
}

} // namespace tobrik
