#pragma once

#include "platform/gpu/GpuContext.h"

namespace tobrik::platform {
class GpuSurface;
}

namespace tobrik::bench {

/// The yardstick of a frame: a half-transparent picture of the screen's size, blended over all of it by the simplest
/// shader.
class PlainLayers final {
public:
    explicit PlainLayers(platform::GpuSurface& surface);

    /// Clears, draws so many layers, and presents.
    void drawFrame(int numLayers);

private:
    platform::GpuSurface& mSurface;
    platform::GpuContext& mContext;
    Ref<platform::GpuProgram> mProgram;
    Ref<platform::GpuTexture> mTexture;
    Ref<platform::GpuVertexBuffer> mCorners;
    Ref<platform::GpuIndexBuffer> mIndices;
};

} // namespace tobrik::bench
