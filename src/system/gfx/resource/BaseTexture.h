#pragma once

#include "platform/base/ByteArray.h"
#include "platform/gpu/GpuResources.h"
#include "system/gfx/resource/BaseResource.h"
#include "system/math/M2D.h"
#include "system/math/M3D.h"

namespace tobrik {

/// The description of a texture: its size and format, where it comes from, and whether it can be drawn.
class BaseTexture : public BaseResource {
public:
    enum Kind { TEXTURE_2D, TEXTURE_CUBE, TEXTURE_RENDERTARGET };

    using Format = platform::TextureFormat;

    static bool isAtfData(const ByteArray& data);

    /// Takes on a description. The texture is not ready until a picture has been loaded into it.
    virtual void createTexture(int width, int height, Format format = Format::BGRA, bool renderTarget = false,
                               int levels = 0);

    /// The size on the GPU, as a multiple of the described one.
    double scale() const { return mScale; }
    void setScale(double scale) { mScale = scale; }

    static const M2D& getTextureMatrix();
    static const M3D& getVertexMatrix();

    /// Ignores bytes that are not a texture file.
    void loadFromByteArray(const Ref<ByteArray>& data);
    virtual void loadFromATFData(const Ref<ByteArray>& data) = 0;

    /// Whether the picture is on the GPU.
    virtual bool ready() const { return mReady; }

    /// In pixels: of a padded picture the padded size, of a sub-texture the region's.
    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    virtual Format getFormat() const { return mFormat; }

    /// The levels of a texture file beyond the first; 0 for a bitmap.
    int getMipLevels() const { return mMipLevels; }

    virtual platform::GpuTexture* getGPUTexture() const { return mGPUTexture.get(); }

    void setFileName(std::string_view name) { mFileName = name; }
    const std::string& getFileName() const { return mFileName; }

protected:
    explicit BaseTexture(double scale) : mScale(scale) {}

    void onDispose() override;

    int mWidth = 0;
    int mHeight = 0;
    int mMipLevels = 0;
    Format mFormat = Format::BGRA;
    bool mRenderTarget = false;
    bool mReady = false;
    Ref<platform::GpuTexture> mGPUTexture;
    std::string mFileName;
    double mScale;
};

} // namespace tobrik
