#pragma once

#include <cstdint>

namespace tobrik {

/// Makes the HUD's tomato flash and throb, to tell the player why a dash did not start.
class TomatoFlash final {
public:
    void start();
    void update();

private:
    std::uint32_t mTomatoAnimationTimer = 0; // the millisecond at which it ends; 0 for none
};

} // namespace tobrik
