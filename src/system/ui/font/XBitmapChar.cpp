/*
 * Holds one character of a bitmap font, with the size of its box taken from its texture.
 */
#include "system/ui/font/XBitmapChar.h"

#include "system/gfx/resource/Texture2D.h"

namespace tobrik {

XBitmapChar::XBitmapChar(char32_t id, Ref<Texture2D> texture, double xOffset, double yOffset, double xAdvance)
    : mCharID(id),
      mTexture(std::move(texture)),
      mTexCords(mTexture->texCords()),
      mBox{xOffset, yOffset, static_cast<double>(mTexture->width()), static_cast<double>(mTexture->height())},
      mXAdvance(xAdvance) {}

double XBitmapChar::getKerning(char32_t code) const {
    const auto found = mKernings.find(code);
    // A character without an entry needs no adjustment.
    return found == mKernings.end() ? 0 : found->second;
}

void XBitmapChar::onDispose() {
    mTexture = BaseObject::kill(mTexture);
    mKernings.clear();
}

} // namespace tobrik
