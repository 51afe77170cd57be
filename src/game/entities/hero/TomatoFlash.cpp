/*
 * Plays a one-second animation on the tomato icon, a fading glow with a throbbing size. update has
 * to go on being called after start, because it also puts the icon's colour and transform back at
 * the end.
 */
#include "game/entities/hero/TomatoFlash.h"

#include "system/math/M3D.h"
#include "system/ui/XImage.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Utils.h"

#include <cmath>
#include <numbers>

namespace tobrik {

namespace {

constexpr std::uint32_t DURATION = 1000; // milliseconds
constexpr double THROB = 0.25;           // of the icon's size
constexpr double THROB_ANGLE = 3 * std::numbers::pi;

} // namespace

void TomatoFlash::start() {
    mIcon = XUIManager::getInstance().findImage("uiTomatoIcon");
    mTomatoAnimationTimer = Utils::timer + DURATION;
}

void TomatoFlash::update() {
    if (!mIcon) {
        return;
    }
    // Tested before the subtraction below, whose unsigned result would wrap once the end has
    // passed.
    if (mTomatoAnimationTimer < Utils::timer) {
        mIcon->setColorOffset(0);
        mIcon->setTransform(std::nullopt);
        mIcon = nullptr;
        return;
    }
    const double remaining = static_cast<double>(mTomatoAnimationTimer - Utils::timer) / DURATION;
    // The angle runs from 1.5 pi to -1.5 pi, where the cosine is 0, so the size starts and ends at
    // 1 without a jump; halfway through it peaks at 1.25.
    const double scale = 1 + THROB * std::cos((remaining - 0.5) * THROB_ANGLE);
    M3D throb;
    throb.m11 = throb.m22 = scale;
    mIcon->setColorOffset(toInt<std::uint32_t>(std::ceil(remaining * 255)) * 0x010101);
    mIcon->setTransform(throb);
}

} // namespace tobrik
