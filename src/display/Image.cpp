#include "display/Image.h"

#include "display/Bounds.h"
#include "display/RenderSupport.h"

namespace tobrik::display {

Image::Image(Ref<Texture> texture) : mTexture(std::move(texture)) {
    if (mTexture) {
        mArea = {0, 0, mTexture->width(), mTexture->height()};
    }
}

void Image::render(RenderSupport& support, double parentAlpha) {
    if (mTexture) {
        support.batchQuad(*mTexture, Transform{.a = mArea.width, .d = mArea.height} * support.transform(),
                          {mColorOffset, parentAlpha * alpha()});
    }
}

void Image::addContentTo(Bounds& bounds, const Transform& transform) const {
    bounds.add(transform.boundsOf(mArea));
}

} // namespace tobrik::display
