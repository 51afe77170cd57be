#pragma once

#include "platform/overlay/OverlayObject.h"

namespace tobrik::platform {

class Bitmap;

/// A bitmap on the stage, stretched to the object's size, which is the bitmap's own at first.
class OverlayPicture final : public OverlayObject {
public:
    explicit OverlayPicture(Ref<Bitmap> bitmap, bool smoothing = true);

    /// Null once the picture is disposed.
    const Ref<Bitmap>& bitmap() const { return mBitmap; }

    void paint(OverlayPainter& painter, Point origin) override;

private:
    void onDispose() override;

    Ref<Bitmap> mBitmap;
    const bool mSmoothing;
};

} // namespace tobrik::platform
