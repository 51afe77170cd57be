#pragma once

#include "platform/base/Ref.h"

#include <cstdint>

namespace tobrik {

class XImage;

/// Makes the HUD's tomato flash and throb, to tell the player why a dash did not start.
class TomatoFlash final {
public:
    void start();
    void update();

private:
    Weak<XImage> mIcon;                      // null unless it is flashing
    std::uint32_t mTomatoAnimationTimer = 0; // the millisecond at which it ends
};

} // namespace tobrik
