/*
 * Hands the painter the whole bitmap as source and the object's current size as target, so a later
 * setSize() stretches the picture.
 */
#include "platform/overlay/OverlayPicture.h"

#include "platform/Bitmap.h"
#include "platform/overlay/OverlayPainter.h"

namespace tobrik::platform {

OverlayPicture::OverlayPicture(Ref<Bitmap> bitmap, bool smoothing) : mBitmap(std::move(bitmap)), mSmoothing(smoothing) {
    if (mBitmap) {
        setSize(mBitmap->width(), mBitmap->height());
    }
}

void OverlayPicture::paint(OverlayPainter& painter, Point origin) {
    if (mBitmap) {
        const Rectangle whole{0, 0, static_cast<double>(mBitmap->width()), static_cast<double>(mBitmap->height())};
        // White as the tint leaves the bitmap's colours as they are.
        painter.drawBitmap(*mBitmap, whole, {origin.x, origin.y, width(), height()}, 0xFFFFFF, mSmoothing);
    }
}

void OverlayPicture::onDispose() {
    // From here on paint() draws nothing.
    mBitmap = nullptr;
    OverlayObject::onDispose();
}

} // namespace tobrik::platform
