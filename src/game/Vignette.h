#pragma once

#include "platform/base/Singleton.h"

#include <cstdint>

namespace tobrik {

/// The one owner of the red in the vignette over the world: a level's lasting tint, and the flash of a hit on top.
class Vignette final {
public:
    static Vignette& getInstance() { return Singleton<Vignette>::get(); }

    /// From 0, for none, to 1.
    void setTint(double red);

    /// Full red, fading back to the tint.
    void flash();

    void update();

private:
    static void show(double red);

    double mTint = 0;
    std::uint32_t mHitTime = 0; // the millisecond at which the flash ends; 0 for none
};

} // namespace tobrik
