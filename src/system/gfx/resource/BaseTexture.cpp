/*
 * Keeps the description that textures have in common and leaves the pixels to subclasses:
 * createTexture only records values, and loadFromByteArray hands recognised bytes to the
 * subclass's loadFromATFData.
 */
#include "system/gfx/resource/BaseTexture.h"

#include "platform/gpu/AtfFile.h"

namespace tobrik {

bool BaseTexture::isAtfData(const ByteArray& data) {
    return platform::AtfFile::isAtfData(data.bytes);
}

void BaseTexture::createTexture(int width, int height, Format format, bool renderTarget, int levels) {
    mWidth = width;
    mHeight = height;
    mFormat = format;
    mRenderTarget = renderTarget;
    mMipLevels = levels;
    // A new description outdates the old picture, so mReady stays false until a subclass has
    // uploaded one.
    mReady = false;
}

const M2D& BaseTexture::getTextureMatrix() {
    static constexpr M2D IDENTITY;
    return IDENTITY;
}

const M3D& BaseTexture::getVertexMatrix() {
    static const M3D IDENTITY;
    return IDENTITY;
}

void BaseTexture::loadFromByteArray(const Ref<ByteArray>& data) {
    if (data && isAtfData(*data)) {
        loadFromATFData(data);
    }
}

void BaseTexture::onDispose() {
    mReady = false;
    mGPUTexture = nullptr;
    mFileName.clear();
    BaseResource::onDispose();
}

} // namespace tobrik
