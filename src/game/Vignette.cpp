/*
 * Mixes a lasting red tint with a timed flash and writes the result to the vignette image as a
 * colour offset.
 */
#include "game/Vignette.h"

#include "system/ui/XImage.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Utils.h"

namespace tobrik {

namespace {

constexpr std::uint32_t FLASH_DURATION = 500; // milliseconds

} // namespace

void Vignette::setTint(double red) {
    mTint = red;
    show(red);
}

void Vignette::flash() {
    mHitTime = Utils::timer + FLASH_DURATION;
}

void Vignette::update() {
    if (mHitTime > Utils::timer) {
        // The share falls from 1 to 0: with 250 ms left it is 0.5, halfway between the tint and
        // full red.
        show(Utils::fLerp(mTint, 1, static_cast<double>(mHitTime - Utils::timer) / FLASH_DURATION));
    } else if (std::exchange(mHitTime, 0) != 0) {
        show(mTint);
    }
}

void Vignette::show(double red) {
    if (const auto image = XUIManager::getInstance().findImage("uiVignette")) {
        // Red sits in bits 16 to 23: 0.5 gives 127.5, rounded to 128, so 0x800000.
        image->setColorOffset(toInt<std::uint32_t>(roundHalfUp(255 * red)) << 16);
    }
}

} // namespace tobrik
