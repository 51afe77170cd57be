#pragma once

#include "platform/gpu/GpuSurface.h"

namespace tobrik::platform {

class GlesContext;
class GlWindow;

/// The GPU surface on OpenGL ES. It must go before its window does.
class GlesSurface final : public GpuSurface {
public:
    explicit GlesSurface(GlWindow& window);
    ~GlesSurface() override;

    void requestContext() override;
    GpuContext* context() const override;

    int backBufferWidth() const override { return mWidth; }
    int backBufferHeight() const override { return mHeight; }
    void configureBackBuffer(int width, int height) override;

    void clear(std::uint32_t color) override;
    void present() override;
    int numDrawCalls() const override;
    Ref<Bitmap> readBackBuffer() override;
    void loseContext() override;

    /// From the next context on, hands DXT blocks even to a software renderer, as they would go to a real GPU.
    void setAlwaysCompressed(bool always) { mAlwaysCompressed = always; }

private:
    void createContext();

    GlWindow& mWindow;
    Ref<GlesContext> mContext;
    int mWidth = 0;
    int mHeight = 0;
    bool mRequested = false;
    bool mAlwaysCompressed = false;
};

} // namespace tobrik::platform
