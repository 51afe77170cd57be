/*
 * Holds either the bytes of a file or a bitmap, and uploads whichever it has when a context first
 * asks for the texture.
 */
#include "display/TexturePage.h"

#include "platform/Bitmap.h"
#include "platform/gpu/GpuContext.h"

namespace tobrik::display {

// Members are initialised in the order of their declaration, so mData must stay before mFile, and
// mFile before the size.
TexturePage::TexturePage(Ref<ByteArray> data)
    : mData(std::move(data)), mFile(mData->bytes), mWidth(mFile->width()), mHeight(mFile->height()) {}

TexturePage::TexturePage(Ref<platform::Bitmap> bitmap)
    : mBitmap(std::move(bitmap)), mWidth(mBitmap->width()), mHeight(mBitmap->height()) {}

platform::GpuTexture* TexturePage::gpuTexture(platform::GpuContext& context) {
    if (mContext != &context) {
        mContext = &context;
        mGpuTexture = context.createTexture(mWidth, mHeight);
        if (mFile) {
            mGpuTexture->upload(*mFile);
        } else {
            mGpuTexture->upload(*mBitmap);
        }
    }
    return mGpuTexture.get();
}

} // namespace tobrik::display
