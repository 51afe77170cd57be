#pragma once

#include "system/basic/BaseObject.h"

namespace tobrik {

namespace platform {
class OverlayPicture;
}

/// The pictures that cover the stage while the game boots. They lie on the stage's own display list, which needs none
/// of what is being loaded, and leave it when the splash is disposed.
class Splash final : public BaseObject {
public:
    Splash();

private:
    Ref<platform::OverlayPicture> load(const char* path);
    void layOut();

    Ref<platform::OverlayPicture> mSplashBitmap;
    Ref<platform::OverlayPicture> mSplashVignette;
    Ref<platform::OverlayPicture> mLogoBitmap;
};

} // namespace tobrik
