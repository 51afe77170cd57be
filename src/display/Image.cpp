#include "display/Image.h"

#include "display/Bounds.h"
#include "display/RenderSupport.h"
#include "display/Texture.h"

namespace tobrik::display {

Image::Image(Ref<Texture> texture) : mTexture(std::move(texture)) {
    if (mTexture) {
        mArea = {0, 0, mTexture->width(), mTexture->height()};
    }
}

void Image::render(RenderSupport& support, double parentAlpha) {
    if (!mTexture) {
        return;
    }
    const Transform placement = Transform{.a = mArea.width, .d = mArea.height} * support.transform();
    const RenderSupport::Tint tint{mColorOffset, parentAlpha * alpha()};
    // Finding the patches takes a moment, so only a picture whose patches were asked for ahead is drawn by them.
    if (mTexture->knowsVisiblePatches()) {
        support.batchVisiblePatches(*mTexture, placement, tint);
    } else {
        support.batchQuad(*mTexture, placement, tint);
    }
}

void Image::addContentTo(Bounds& bounds, const Transform& transform) const {
    bounds.add(transform.boundsOf(mArea));
}

} // namespace tobrik::display
