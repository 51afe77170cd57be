/*
 * Builds an obstacle's image and mask from a Kind, which is held by reference and so must outlive
 * the obstacle. The constructor settles the look, and the first show makes the image from it;
 * later shows reuse that image.
 */
#include "game/level/ThemeObstacle.h"

#include "display/Texture.h"
#include "game/level/Level.h"
#include "platform/Bitmap.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "system/load/LoadingManager.h"

#include <fmt/format.h>

namespace tobrik {

std::string ThemeObstacle::maskFile(std::string_view theme, std::string_view name) {
    return fmt::format("bitmap/masks/{}/{}.png", theme, name);
}

ThemeObstacle::ThemeObstacle(const Kind& kind, double x, double y) : Obstacle(x, y), mKind(kind) {
    mType = toInt(Platform::get().random() * kind.pictures.size());
    mLayer = kind.layer;
}

void ThemeObstacle::onShow() {
    if (!mImage) {
        createImages();
    }
    Obstacle::onShow();
}

void ThemeObstacle::createImages() {
    const std::string_view picture = mKind.pictures[mType];
    setImage(make<display::Image>(Level::getInstance()->getTexture(picture)));
    // Scenery is large and mostly transparent. The frame in which it comes into view may take the time to find out
    // where.
    if (mImage->texture()) {
        mImage->texture()->visiblePatches();
    }

    // The pivot counts in the picture's own units, so the height is read before the scale is set.
    // With a height of 500 and a scale of 0.8, BOTTOM gives 500, while SCALED_BOTTOM gives 400 and
    // leaves the last 100, or 80 on screen, below the position.
    double edge = mKind.anchor == Anchor::TOP ? 0 : mImage->height();
    if (mKind.anchor == Anchor::SCALED_BOTTOM) {
        edge *= mKind.scale;
    }
    mImage->setPivotY(edge + mKind.lift);
    mImage->setScale(mKind.scale);

    const std::string mask = maskFile(mKind.theme, mKind.mask.empty() ? picture : mKind.mask);
    mMask = LoadingManager::getInstance().getData<platform::Bitmap>(mask);
}

} // namespace tobrik
