/*
 * Describes a rectangle of another texture and holds no pixels itself. The GPU texture is fetched
 * from the source at each call, so one that the source has recreated is picked up without any
 * notice.
 */
#include "system/gfx/resource/SubTexture2D.h"

#include "platform/base/Numbers.h"

namespace tobrik {

SubTexture2D::SubTexture2D(Ref<Texture2D> texture, std::optional<Rectangle> region, std::optional<Rectangle> frame,
                           std::string_view name)
    : mFrame(frame), mSrcTexture(std::move(texture)) {
    mName = name;
    if (region) {
        setRegion(*region);
    }
}

void SubTexture2D::setRegion(const Rectangle& region) {
    mRegion = region;
    forgetVisiblePatches();
    mWidth = toInt(region.width);
    mHeight = toInt(region.height);
    // In a source 1024 wide, a region at x 256 with width 128 gets the fractions 0.25 and 0.125.
    // While the source's width is 0, the old fractions stay.
    if (mSrcTexture && mSrcTexture->width() > 0) {
        const double width = mSrcTexture->width();
        const double height = mSrcTexture->height();
        mTexCords = {region.x / width, region.y / height, region.width / width, region.height / height};
    }
}

platform::GpuTexture* SubTexture2D::getGPUTexture() const {
    return mSrcTexture ? mSrcTexture->getGPUTexture() : nullptr;
}

void SubTexture2D::onDispose() {
    mRegion = mTexCords = {};
    mFrame.reset();
    mSrcTexture = nullptr;
    Texture2D::onDispose();
}

} // namespace tobrik
