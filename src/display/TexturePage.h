#pragma once

#include "platform/base/ByteArray.h"
#include "platform/gpu/AtfFile.h"

#include <optional>

namespace tobrik::platform {
class GpuContext;
}

namespace tobrik::display {

/// A whole picture on the GPU, shared by the textures that are cut from it. It keeps its source, and uploads it again
/// when it finds that the context has been replaced.
class TexturePage final : public RefCounted {
public:
    /// For the bytes of a texture file that has no error.
    explicit TexturePage(Ref<ByteArray> data);
    explicit TexturePage(Ref<platform::Bitmap> bitmap);

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    /// Null for a page that was made from a bitmap.
    const platform::AtfFile* file() const { return mFile ? &*mFile : nullptr; }

    platform::GpuTexture* gpuTexture(platform::GpuContext& context);

private:
    Ref<ByteArray> mData;
    std::optional<platform::AtfFile> mFile;
    Ref<platform::Bitmap> mBitmap;
    int mWidth;
    int mHeight;
    Weak<platform::GpuContext> mContext;
    Ref<platform::GpuTexture> mGpuTexture;
};

} // namespace tobrik::display
